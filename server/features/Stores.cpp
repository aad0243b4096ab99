// Larger stores, new land, and the tools that both take.

#include "data/GameRules.h"
#include "server/core/Context.h"
#include "trade/storage/StorageRules.h"

namespace server {
namespace {

constexpr int kExpansionLevel = 22;
constexpr int kAreaOpened = 4;
constexpr int kMostToolsAtOnce = 1000;

// The kind from the client indexes both arrays and is cast to UpgradedStore, so the three orders
// must stay alike.
void upgradeStore(Context& c, Buffer& in) {
    constexpr int kModels[] = {ModelId::kBarn, ModelId::kWarehouse, ModelId::kFlowerStore};
    int* const capacities[] = {&c.farm.barnCapacity, &c.farm.warehouseCapacity, &c.farm.flowerCapacity};
    const int kind = in.readInt();
    // The range is checked before the array is read; a null row covers both a bad kind and a
    // missing model.
    const Row* row = kind >= 0 && kind < std::ssize(kModels) ? c.tables.model(kModels[kind]) : nullptr;
    if (!row) return c.refuse("no such store");
    const StoreUpgrade upgrade = storeUpgrade(static_cast<UpgradedStore>(kind), *capacities[kind]);
    std::vector<Goods> tools;
    // An upgrade asks for the same number of each tool that the row lists.
    for (int tool : row->nums("sProducts")) tools.push_back({tool, upgrade.toolsEach});
    const bool paid = c.take(tools);
    if (paid) *capacities[kind] = upgrade.nextCapacity;
    // The reply goes out whether or not the tools sufficed, and then carries the new or the
    // unchanged capacity.
    c.send(MessageId::UpgradeStore, Byte{kind}, Byte{paid}, *capacities[kind]);
}

void expandLand(Context& c, Buffer& in) {
    const int area = in.readInt();
    const auto exists = [](int id) { return id >= 1 && id <= grid::kExpansionAreas; };
    // canOpenArea gets this test too, and an id outside the map counts as closed there instead of
    // reaching the farm.
    const auto isOpen = [&](int id) { return exists(id) && c.farm.isAreaOpen(id); };
    std::vector<Goods> tools;
    for (int tool : ItemId::kExpansionTools) tools.push_back({tool, rules::expansionToolCount(area)});
    // Taking the tools comes last, so a closed-off area or a low level costs nothing.
    const bool opened = exists(area) && !isOpen(area) && c.farm.level >= kExpansionLevel &&
                        rules::canOpenArea(area, isOpen) && c.take(tools);
    if (opened) c.farm.openArea(area);
    c.send(MessageId::ExpandLand, area, opened ? kAreaOpened : 0);
}

void buyTool(Context& c, Buffer& in) {
    const int tool = in.readInt();
    const int count = in.readInt();
    // The order matters: the type check comes before the item row is read, and the count is
    // bounded before it is multiplied by the price. Payment is last, so bought means that the
    // diamonds are gone.
    const bool bought = c.tables.itemType(tool) == ItemType::kTool && count > 0 && count <= kMostToolsAtOnce &&
                        c.pay(MoneyType::kDiamonds, count * c.tables.item(tool)->num("iDiamond"));
    if (bought) c.give(tool, count);
    // A failed purchase is answered with count 0 and the current tools and diamonds.
    Message reply(MessageId::BuyUpgradeTool, tool, bought ? count : 0, 0);
    c.addStore(reply, ItemType::kTool);
    c.send(reply);
    c.sendDiamonds();
}

}  // namespace

void addStores(Registry& registry) {
    registry.on(MessageId::UpgradeStore, upgradeStore);
    registry.on(MessageId::ExpandLand, expandLand);
    registry.on(MessageId::BuyUpgradeTool, buyTool);
}

}  // namespace server
