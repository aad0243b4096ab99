// The player's record, and showing a farm to its owner or to a visitor.

#include "server/farm/Visits.h"

#include <fmt/core.h>

#include "server/farm/Actions.h"

namespace server {
namespace {

// Counted in bytes, so a name with accented or non-Latin letters reaches the limit with fewer
// characters.
constexpr size_t kLongestName = 48;
constexpr size_t kLongestGuideStep = 64;

// Separate bits, combined into one byte at login: 2 + 4 + 8 = 14 for a farm without the guide, 30
// with it.
enum LoginFlag { kGiftCodes = 2, kWheel = 4, kGacha = 8, kGuide = 16 };

std::string shipText(const Farm& farm) {
    return fmt::format("{},{},{}", farm.ship.exp, farm.ship.coins, farm.ship.gemKind);
}

// The start of a player's record, which 1001, 1002 and 7990 share.
Message recordOf(MessageId id, const Context& c, const Farm& farm) {
    const Row* level = c.tables.level(farm.level);
    Message record(id, farm.name, std::to_string(farm.profile.head), farm.level);
    // Experience is stored as progress within the level, so the level's starting total is added. A
    // level without a table row counts from 0.
    record.add((level ? level->num("iTotalExp") : 0) + farm.exp);
    for (const int type : {MoneyType::kCoins, MoneyType::kDiamonds, MoneyType::kGreenGems, MoneyType::kBlueGems,
                           MoneyType::kPurpleGems, MoneyType::kOrangeGems}) {
        // Another player's amounts go out as zeros rather than being left out, which keeps the
        // later fields in their positions.
        record.add(farm.id == c.farm.id ? farm.money[type] : 0);
    }
    return record.add(farm.warehouseCapacity, farm.barnCapacity);
}

// Extends the shared start with the fields that login and entering a farm have in common. Each
// caller appends its own tail, so a field added here shifts both messages.
Message fullRecordOf(MessageId id, const Context& c, const Farm& farm) {
    return recordOf(id, c, farm)
        .add(c.now, farm.advertCoolDownEnd, farm.id, farm.money[MoneyType::kBrandCoins], shipText(farm))
        .add(fmt::format("{},{}", farm.figureColumn, farm.figureRow), farm.lovePoints, farm.flowerCapacity, 0);
}

void pushOwner(Context& c, const Farm& shown) {
    const Profile& card = shown.profile;
    c.send(fullRecordOf(MessageId::EnterFarm, c, shown)
               .add(1, card.signature, card.sex, card.month, card.day, card.age, card.starSign, card.bloodType)
               .add(card.coinsEarned, decorationValue(c.tables, shown), card.ordersDelivered, card.guestsServed)
               .add(card.goodsSold, shown.closedAreas));
}

void pushStores(Context& c) {
    Message barn(MessageId::Barn), warehouse(MessageId::Warehouse);
    c.addStore(barn, ItemType::kSeed);
    c.addStore(warehouse, ItemType::kProduct);
    c.send(barn);
    c.send(warehouse);
}

// Used at login and on each later change of farm. The caller sends FarmComplete afterwards,
// because login still has more to push in between.
void pushFarm(Context& c, Farm& shown) {
    // Recorded before anything is pushed, so that code asking which farm is on show gets the new
    // one. The player must have a seat by now.
    c.world.seats.at(c.farm.id).shownFarm = shown.id;
    pushOwner(c, shown);
    // Barn and warehouse are sent for the own farm only; a visitor does not receive the host's
    // stores.
    if (c.isAtHome()) pushStores(c);
    for (const auto& push : c.world.registry.farmPushes) push(c, shown);
}

void enterFarm(Context& c, Buffer& in) {
    // The game has already cleared its map, so an unknown player leads home.
    Farm* shown = c.world.farm(in.readInt());
    pushFarm(c, shown ? *shown : c.farm);
    c.send(MessageId::FarmComplete);
}

void setName(Context& c, Buffer& in) {
    const std::string name = in.readUTF();
    // Too long a name is refused whole, and the old one stays. A guide step that is too long is
    // cut instead.
    if (name.empty() || name.size() > kLongestName) return c.refuse("a name that is empty or too long");
    c.farm.name = name;
    c.send(MessageId::SetName, name);
}

void saveGuideStep(Context& c, Buffer& in) {
    // Starting at 0 makes substr valid for an empty text too. An empty step is stored as it is,
    // and pushLogin then sends no guide step.
    c.farm.guideStep = in.readUTF().substr(0, kLongestGuideStep);
    c.farm.guideValue = in.readInt();
}

}  // namespace

// The record goes first, then the farm, the features' login pushes and the saved guide step.
// FarmComplete closes the sequence, so new pushes belong above it.
void pushLogin(Context& c) {
    const Farm& farm = c.farm;
    const int flags = kGiftCodes | kWheel | kGacha | (farm.guided ? kGuide : 0);
    c.send(
        fullRecordOf(MessageId::Login, c, farm).add(farm.guideMovies, Byte{flags}, farm.highestId, farm.closedAreas));
    pushFarm(c, c.farm);
    for (const auto& push : c.world.registry.loginPushes) push(c);
    if (!farm.guideStep.empty()) c.send(MessageId::GuideStep, farm.guideStep, farm.guideValue);
    c.send(MessageId::FarmComplete);
}

void addVisits(Registry& registry) {
    registry.on(MessageId::Heartbeat, [](Context& c, Buffer&) { c.send(MessageId::Heartbeat); });
    registry.on(MessageId::RefreshPlayer,
                [](Context& c, Buffer&) { c.send(recordOf(MessageId::RefreshPlayer, c, c.farm)); });
    registry.on(MessageId::Diamonds, [](Context& c, Buffer&) { c.sendDiamonds(); });
    registry.on(MessageId::EnterFarm, enterFarm);
    registry.on(MessageId::SetName, setName);
    registry.on(MessageId::GuideStep, saveGuideStep);
    // The game shows every guide movie up to the level of the last one seen.
    registry.on(MessageId::GuideMovie, [](Context& c, Buffer& in) {
        const int movie = in.readInt();
        for (const Row& row : c.tables.rows("sys_newPlayerGuide.txt")) {
            // The maximum keeps a replayed early movie from lowering the mark: with 7 stored, a
            // movie of level 3 changes nothing. An id that is not in the table is ignored.
            if (row.id() == movie) c.farm.guideMovies = std::max(c.farm.guideMovies, row.num("iLevel"));
        }
    });
}

}  // namespace server
