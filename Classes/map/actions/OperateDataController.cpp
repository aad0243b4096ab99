// The controller's life, and its rewards and money.

#include "map/actions/OperateDataController.h"

#include "garden/GardenDataManager.h"
#include "map/actions/ActionHabits.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/GameDataGoods.h"

using namespace farm_action;

namespace {
// Books rewards and money for every farm action and holds the one controller of the login. The
// gains run through playerIncreaseResource or playerIncreaseItem, which pair a flying effect with
// the change of the data. Currencies and experience end in inceasePlayeData, while items go to one
// of three stores chosen by their type. Item ids and money types are two numberings, joined by the
// order of kMoneyItems.
constexpr int kUnknownMoneyIcon = 1001;

// By money type, from 1.
constexpr std::array kMoneyItems{ItemId::kCoin,     ItemId::kDiamond,   ItemId::kBlueGem,
                                 ItemId::kGreenGem, ItemId::kPurpleGem, ItemId::kOrangeGem};

// MoneyType::kNone for an item that is no money.
int moneyTypeOf(int itemId) {
    // The type is the position plus one: kBlueGem stands at index 2 and gives 3, so reordering the
    // table renumbers the money types.
    const auto found = std::ranges::find(kMoneyItems, itemId);
    return found == kMoneyItems.end() ? MoneyType::kNone : static_cast<int>(found - kMoneyItems.begin()) + 1;
}

std::unique_ptr<OperateDataController>& instance() {
    static std::unique_ptr<OperateDataController> controller;
    return controller;
}
}  // namespace

OperateDataController* OperateDataController::getInstance() {
    // Built on first use, and again on the first call after cleanOperateDataController.
    if (!instance()) instance() = std::make_unique<OperateDataController>();
    return instance().get();
}

void OperateDataController::cleanOperateDataController() {
    if (instance()) logLine("OperateDataController::~OperateDataController");
    // Pointers handed out by getInstance dangle from here on, so fetch the controller anew rather
    // than keep it.
    instance().reset();
}

int OperateDataController::moneyIconResourceTransform(int moneyType) {
    // Types 1 to 6 find an entry; 0 or 7 gives kUnknownMoneyIcon instead of reading outside the
    // table.
    const bool known = moneyType >= 1 && moneyType <= std::ssize(kMoneyItems);
    return known ? kMoneyItems[static_cast<size_t>(moneyType - 1)] : kUnknownMoneyIcon;
}

void OperateDataController::inceasePlayeData(int id, int amount) {
    // A negative amount charges the player, as the garden recipes do. Experience and brand coins
    // are absent from the table, so they are picked out first; an id that is no currency changes
    // nothing.
    if (id == ItemId::kExperience) return player()->addExp(amount);
    const int type = id == ItemId::kBrandCoin ? MoneyType::kBrandCoins : moneyTypeOf(id);
    if (type != MoneyType::kNone) player()->moneyChangeType(type, amount);
}

void OperateDataController::playerIncreaseResource(int id, int amount, Point from, float delay, bool flag,
                                                   bool screenPoint) {
    if (amount <= 0) return;
    effects()->increaseResourece(id, amount, from, delay, flag, screenPoint);
    inceasePlayeData(id, amount);
}

void OperateDataController::playerIncreaseMultiResource(const std::vector<int>& pairs, Point from) {
    float delay = 0;
    // The delay rises by one per pair, so three rewards start at 0, 1 and 2. A last id without an
    // amount is ignored.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) playerIncreaseResource(pairs[i], pairs[i + 1], from, delay++);
}

void OperateDataController::playerMonayChangeTypeUILayer(int id, int amount, Point onScreen) {
    inceasePlayeData(id, amount);
    if (GameUILayer* hud = LayerManager::hud()) hud->increaseResoureceUILayer(id, amount, onScreen);
}

bool OperateDataController::playerIncreaseItem(int id, int count, Point onScreen, float delay, bool flag) {
    const ConfigFileModel* item = Tools::getItem(id);
    if (!item) return false;
    const bool isTool = ItemId::isTool(id);
    // Tools are stored even when this check fails, through compulsorySave below.
    if (!Tools::itemSvaeDetection(id, count, true) && !isTool) return false;

    effects()->increaseItem(id, count, onScreen, delay, flag);
    if (item->type == ItemType::kFlower) {
        GardenDataManager::getInstance()->storeHouseSave(id, count);
    } else if (ItemType::inBarn(item->type)) {
        GameDataCrops::getInstance()->storageItem({id, count});
    } else if (isTool) {
        GameDataGoods::getInstance()->compulsorySave({id, count});
    } else {
        GameDataGoods::getInstance()->storageItem({id, count});
    }
    return true;
}

bool OperateDataController::playerIncreaseResourceAndItem(int resourceId, int amount, int itemId, int count,
                                                          Point resourceFrom, Point itemOnScreen) {
    // Money needs no storage room, so this path cannot fail; the resource of the call is not paid
    // on it.
    if (moneyTypeOf(itemId) != MoneyType::kNone) {
        if (GameUILayer* hud = LayerManager::hud()) hud->getItemEffect(itemId, count, itemOnScreen, false);
        inceasePlayeData(itemId, count);
        return true;
    }
    // The item goes first, so a full store gives no resource either.
    if (!playerIncreaseItem(itemId, count, itemOnScreen)) return false;
    playerIncreaseResource(resourceId, amount, resourceFrom);
    return true;
}

void OperateDataController::gainProduct(int itemId, int count, Point from) {
    playerIncreaseResourceAndItem(ItemId::kExperience, expOfItem(itemId), itemId, count, from,
                                  effects()->convertToWorldSpace(from));
}

void OperateDataController::playerMoneyBuyBuildingAndAnimal(const std::vector<int>& prices, Point at) {
    std::vector<int> spent;
    for (size_t i = 0; i + 1 < prices.size(); i += 2) {
        // Turns money types into item ids for the effect; no money is taken here.
        if (prices[i + 1] > 0) spent.insert(spent.end(), {moneyIconResourceTransform(prices[i]), prices[i + 1]});
    }
    effects()->playUseEffectV(spent, at);
}
