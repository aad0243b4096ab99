#include "server/core/Context.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

#include "data/GameRules.h"

namespace server {
namespace {

constexpr int kClockTolerance = 3;
constexpr int kSecondsPerDay = 86400;
constexpr int kMostOfAnItem = 32767;  // a store's counts travel as shorts
constexpr int kMostMoney = 2'000'000'000;

enum class Store { Barn, Warehouse, Flowers };

Store storeOf(int itemType) {
    if (itemType == ItemType::kFlower) return Store::Flowers;
    return ItemType::inBarn(itemType) ? Store::Barn : Store::Warehouse;
}

int moneyTypeOf(int item) { return item == ItemId::kBrandCoin ? MoneyType::kBrandCoins : rules::moneyTypeOfItem(item); }

bool isMoneyType(int type) { return type >= MoneyType::kCoins && type <= MoneyType::kBrandCoins; }

void addUpTo(int& counter, int amount, int most) { counter += std::clamp(amount, 0, most - counter); }

}  // namespace

Context::Context(World& inWorld, Farm& ofFarm)
    : world(inWorld), farm(ofFarm), tables(inWorld.tables), now(inWorld.now()) {}

void Context::refuse(std::string_view reason) {
    fmt::print(stderr, "server: refused player {}: {}\n", farm.id, reason);
    world.refuse();
}

int Context::shownFarmId() const { return world.isOnline(farm.id) ? world.seats.at(farm.id).shownFarm : farm.id; }

bool Context::isDue(int time) const { return time <= now + kClockTolerance; }

bool Context::isSystemOpen(int systemId) const {
    for (int level = 1; level <= farm.level; ++level) {
        const Row* row = tables.level(level);
        if (row && std::ranges::count(row->nums("sType"), systemId) > 0) return true;
    }
    return false;
}

bool Context::pay(int moneyType, int amount) {
    if (!isMoneyType(moneyType) || amount < 0 || farm.money[moneyType] < amount) return false;
    farm.money[moneyType] -= amount;
    return true;
}

void Context::earn(int moneyType, int amount) {
    if (isMoneyType(moneyType)) addUpTo(farm.money[moneyType], amount, kMostMoney);
    if (moneyType == MoneyType::kCoins) addUpTo(farm.profile.coinsEarned, amount, kMostMoney);
}

void Context::addExp(int amount) {
    const auto levelExp = [this](int level) { return tables.level(level) ? tables.level(level)->num("iLevelExp") : 0; };
    const rules::LevelProgress reached = rules::addExperience({farm.level, farm.exp}, amount, levelExp);
    farm.exp = reached.exp;
    while (farm.level < reached.level) {
        const Row* row = tables.level(++farm.level);
        for (const Goods& gift : row ? row->goods("sOpenList") : std::vector<Goods>()) {
            if (tables.item(gift.item) && tables.itemType(gift.item) != ItemType::kFlower) give(gift.item, gift.count);
        }
        for (const auto& hook : world.registry.levelUps) hook(*this);
    }
}

int Context::count(int item) const {
    if (const int type = moneyTypeOf(item)) return farm.money[type];
    return farm.stock.contains(item) ? farm.stock.at(item) : 0;
}

bool Context::hasRoom(int item, int amount) const {
    const int type = tables.itemType(item);
    if (type == ItemType::kNone || type == ItemType::kMoney) return true;
    const int capacities[] = {farm.barnCapacity, farm.warehouseCapacity, farm.flowerCapacity};
    int room = capacities[static_cast<int>(storeOf(type))];
    for (const Goods& stored : storeContents(type)) room -= stored.count;
    return amount <= room;
}

void Context::give(int item, int amount) {
    if (amount <= 0) return;
    if (const int type = moneyTypeOf(item)) {
        earn(type, amount);
    } else if (item == ItemId::kExperience) {
        addExp(amount);
    } else if (item == ItemId::kLovePoints) {
        addUpTo(farm.lovePoints, amount, kMostMoney);
    } else if (ModelId::isDecoration(item)) {
        addUpTo(farm.storedBuildings[item], amount, kMostOfAnItem);
    } else if (tables.itemType(item) != ItemType::kNone) {
        addUpTo(farm.stock[item], amount, kMostOfAnItem);
    }
}

void Context::give(const std::vector<Goods>& goods) {
    for (const Goods& entry : goods) give(entry.item, entry.count);
}

bool Context::take(int item, int amount) {
    if (const int type = moneyTypeOf(item)) return pay(type, amount);
    if (amount < 0 || count(item) < amount) return false;
    if ((farm.stock[item] -= amount) == 0) farm.stock.erase(item);
    return true;
}

bool Context::take(const std::vector<Goods>& goods) {
    const auto isThere = [this](const Goods& entry) { return count(entry.item) >= entry.count; };
    if (!std::ranges::all_of(goods, isThere)) return false;
    for (const Goods& entry : goods) take(entry.item, entry.count);
    return true;
}

bool Context::takeOrBuy(const std::vector<Goods>& goods) {
    int64_t price = 0;
    for (const Goods& entry : goods) {
        const Row* row = tables.item(entry.item);
        if (!row || entry.count < 0) return false;
        price += int64_t{row->num("iDiamond")} * std::max(entry.count - count(entry.item), 0);
    }
    if (price > kMostMoney || !pay(MoneyType::kDiamonds, static_cast<int>(price))) return false;
    for (const Goods& entry : goods) take(entry.item, std::min(entry.count, count(entry.item)));
    return true;
}

void Context::achieve(int achievement, int amount) {
    for (const auto& hook : world.registry.achievements) hook(*this, achievement, amount);
}

void Context::sendDiamonds() {
    Message message(MessageId::Diamonds, farm.money[MoneyType::kDiamonds]);
    addRechargeGifts(message);
    send(message);
}

void Context::addRechargeGifts(Message& message) const {
    const bool hasCard = farm.monthlyCardEnd > now;
    message.add(hasCard);
    if (hasCard) message.add((farm.monthlyCardEnd - now + kSecondsPerDay - 1) / kSecondsPerDay);
    message.add(farm.rechargeGiftFlags);
}

void Context::addStore(Message& message, int itemType) const {
    const std::vector<Goods> contents = storeContents(itemType);
    message.add(static_cast<int>(contents.size()));
    for (const Goods& entry : contents) message.add(entry.item, Short{entry.count});
}

std::vector<Goods> Context::storeContents(int itemType) const {
    std::vector<Goods> contents;
    for (const auto& [item, amount] : farm.stock) {
        if (storeOf(tables.itemType(item)) == storeOf(itemType)) contents.push_back({item, amount});
    }
    return contents;
}

int decorationValue(const Tables& tables, const Farm& farm) {
    int value = 0;
    for (const auto& [id, object] : farm.objects) {
        const Row* row = ModelId::isDecoration(object.model) ? tables.model(object.model) : nullptr;
        if (row) value += row->num("fScore");
    }
    return value;
}

int dayNumber(int time) {
    const std::time_t moment = time;
    std::tm local{};
    localtime_r(&moment, &local);
    return static_cast<int>((moment + local.tm_gmtoff) / kSecondsPerDay);
}

}  // namespace server
