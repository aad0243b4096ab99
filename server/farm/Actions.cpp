/*
 * Offers the steps that player actions share: harvesting, paying to finish, buying from the shop,
 * placing objects and pushing lists. False or null means that a step could not be done. Steps
 * completed before the failure are not undone here; that is the work of the rollback when the
 * transaction is refused. Buying, checking the place and placing are separate calls, so the caller
 * has to combine them.
 */
#include "server/farm/Actions.h"

#include <algorithm>

#include "data/GameRules.h"

namespace server {
namespace {

// The game checks a store when a harvest starts and fills it when the harvest lands, so it may run a little ahead.
constexpr int kRoomTolerance = 12;
constexpr int kFirstLevelWithFinds = 6;
constexpr int kHarvestsPerFind = 20;
constexpr size_t kListHeaderSize = BufferIO::kHeaderSize + 8;

struct Footprint {
    int row, column, rows, columns;

    // The far edges are exclusive, so neighbours may touch: an object on rows 2 and 3 does not
    // overlap one that starts at row 4.
    bool overlaps(const Footprint& other) const {
        return row < other.row + other.rows && other.row < row + rows && column < other.column + other.columns &&
               other.column < column + columns;
    }
};

Footprint footprintOf(const Tables& tables, const MapObject& object) {
    const Row* row = tables.model(object.model);
    std::vector<int> sides = row ? row->nums("area") : std::vector<int>();
    // A model without a row or an area takes up one cell, and a single number gets a second side
    // of 1.
    sides.resize(2, 1);
    // Direction 2 turns the object by a quarter, so 2 by 3 cells become 3 by 2.
    if (object.direction == 2) std::swap(sides[0], sides[1]);
    return {object.row, object.column, sides[0], sides[1]};
}

void maybeFindTool(Context& c, Source source, int uniqueId) {
    // The level is tested first, so below level 6 no random number is drawn. From there on, one
    // harvest in 20 on average finds a tool.
    if (c.farm.level < kFirstLevelWithFinds || c.world.random(1, kHarvestsPerFind) != 1) return;
    const int tool = c.world.random(ItemId::kFirstTool, ItemId::kLastTool);
    // A find without room is lost silently, and the harvest itself still succeeds.
    if (!c.hasRoom(tool, 1)) return;
    c.give(tool, 1);
    c.send(MessageId::SpecialItem, tool, static_cast<int>(source), uniqueId);
}

const Row* firstTierWithRoom(const std::vector<const Row*>& tiers, int owned) {
    // `iMaxNum` is the number owned at which a tier is used up. With limits of 2 and 5, an owner
    // of 2 gets the second tier and an owner of 5 gets none.
    const auto tier = std::ranges::find_if(tiers, [owned](const Row* row) { return owned < row->num("iMaxNum"); });
    return tier == tiers.end() ? nullptr : *tier;
}

bool payPrices(Context& c, const Row& row, int surcharge) {
    for (const std::string slot : {"1", "2", "3", "4"}) {
        const int type = row.num("iPriceType" + slot);
        // The surcharge goes on the first price only, and only when that is in coins.
        const int extra = slot == "1" && type == MoneyType::kCoins ? surcharge : 0;
        // Prices are paid in turn, so a later one that fails leaves the earlier ones paid until a
        // rollback.
        if (type != MoneyType::kNone && !c.pay(type, row.num("iPrice" + slot) + extra)) return false;
    }
    return true;
}

}  // namespace

bool useGoods(Context& c, const std::vector<Goods>& goods, Supply supply) {
    return supply == Supply::Stock ? c.take(goods) : c.takeOrBuy(goods);
}

bool harvest(Context& c, Goods goods, Source source, int uniqueId) {
    const Row* row = c.tables.item(goods.item);
    // With the tolerance, a harvest of 15 asks for room for only 3, yet all 15 are given.
    if (!row || !c.hasRoom(goods.item, goods.count - kRoomTolerance)) return false;
    c.give(goods.item, goods.count);
    // Experience is given once per harvest, whatever the count.
    c.addExp(row->num("iExp"));
    maybeFindTool(c, source, uniqueId);
    return true;
}

int itemSeconds(const Tables& tables, int item) {
    const Row* row = tables.item(item);
    return row ? row->seconds("iDuration") : 0;
}

bool payToFinish(Context& c, int& readyAt, int item) {
    // `item` may also be the model of a building; its row and its diamond price then come from the
    // model tables.
    const bool isBuilding = ModelId::isBuilding(item);
    const Row* row = isBuilding ? c.tables.model(item) : c.tables.item(item);
    if (!row) return false;
    const int fullPrice = row->num(isBuilding ? "iDiamond" : "iSelfDiamond");
    // A time already past counts as 0 seconds left, not as a negative number.
    const int price = rules::speedUpPrice(std::max(readyAt - c.now, 0), fullPrice, row->num("iDuration"));
    if (!c.pay(MoneyType::kDiamonds, price)) return false;
    // `readyAt` is the caller's own variable. At time 100, a value of 160 becomes 100, while 90
    // stays as it is.
    readyAt = std::min(readyAt, c.now);
    return true;
}

const Row* buyFromShop(Context& c, int model) {
    const std::vector<const Row*> tiers = c.tables.tiers(model);
    if (tiers.empty()) return nullptr;
    const Row& first = *tiers.front();
    const int type = first.num("iType");
    const int owned = type == ShopType::kAnimal ? c.farm.countAnimals(model) : c.farm.countObjects(model);

    // Decorations always use their first tier, so `iMaxNum` does not limit them.
    const Row* tier = type == ShopType::kDecoration ? &first : firstTierWithRoom(tiers, owned);
    // All refusals that need no payment come before the first charge.
    if (!tier || tier->num("iLevel") > c.farm.level || type == ShopType::kService) return nullptr;
    // The game prices every pen by its first tier, however many stand already.
    const Row& priced = type == ShopType::kFarm ? first : *tier;
    // The surcharge grows with the number owned: with an `iUpPrice` of 50 and three owned, 150 is
    // added. The result is the tier reached, even for a pen that was priced by its first.
    return payPrices(c, priced, owned * first.num("iUpPrice")) ? tier : nullptr;
}

bool fitsOnMap(const Tables& tables, const Farm& farm, const MapObject& object) {
    const Footprint wanted = footprintOf(tables, object);
    for (int row = wanted.row; row < wanted.row + wanted.rows; ++row) {
        for (int column = wanted.column; column < wanted.column + wanted.columns; ++column) {
            if (!grid::contains(row, column)) return false;
            const int area = tables.areaAt({row, column});
            // Area 0 means that the cell belongs to no expansion area and needs no opening.
            if (area > 0 && !farm.isAreaOpen(area)) return false;
        }
    }
    return std::ranges::none_of(farm.objects, [&](const auto& entry) {
        // An object is told from the others by its address, so one that is being moved does not
        // collide with itself. Pass the farm's own object then; a copy would collide with the
        // original.
        return &entry.second != &object && footprintOf(tables, entry.second).overlaps(wanted);
    });
}

// Does not test the place, so call `fitsOnMap` first. The returned reference stays valid while
// other objects are added, as map entries do not move.
MapObject& placeObject(Context& c, MapObject object) {
    if (const Row* row = c.tables.model(object.model)) object.slots = row->num("grid");
    if (ModelId::isTree(object.model)) startFruitCycle(c, object);
    // The counter is raised before use and never lowered here, so the id of a removed object is
    // not given out again.
    return c.farm.objects[++c.farm.highestId] = std::move(object);
}

void ListPush::add(const BufferIO& entry) {
    // Flushing before the entry is added keeps the message within the size limit. A long list is
    // split over several messages, each with its own count.
    if (kListHeaderSize + entries_.size() + entry.body().size() > Buffer::kMaxBytes) flush();
    entries_ += entry.body();
    ++count_;
}

void ListPush::flush() {
    // An empty list sends no message at all.
    if (count_ == 0) return;
    // The count goes in ahead of the entries. Both exchanges leave the list empty, ready for the
    // next `add`.
    Message message(id_, std::exchange(count_, 0));
    for (const char byte : std::exchange(entries_, {})) message.addChar(byte);
    message.flushBuffer();
    c_.send(message);
}

}  // namespace server
