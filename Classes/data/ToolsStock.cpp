// Tools: what the player holds, and whether more fits.

#include <set>

#include "component/CommonTools.h"
#include "component/PanelManager.h"
#include "data/EventManager.h"
#include "data/GameRules.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "garden/GardenDataManager.h"
#include "hud/GameUILayer.h"
#include "map/actions/OperateDataController.h"
#include "map/objects/Land.h"
#include "trade/recharge/ChongZhiPanel.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/GameDataGoods.h"

namespace {

// The store kinds of the storage-full popup.
constexpr int kBarn = 1, kWarehouse = 2, kFlowerStore = 6;
constexpr int kDiamondPage = 0;

// Any type that inBarn rejects falls to the goods store, so a caller that must treat kNone,
// flowers or money differently has to test for them itself.
ItemStore* storeOf(const ConfigFileModel& item) {
    if (ItemType::inBarn(item.type)) return GameDataCrops::getInstance();
    return GameDataGoods::getInstance();
}

// The kind of the store that cannot take `count` more of the item, or 0.
int fullStore(const ConfigFileModel& item, int count, bool byCurrent) {
    if (item.type == ItemType::kNone) return 0;
    if (item.type == ItemType::kFlower) {
        const int held = GardenDataManager::getInstance()->getFlowerStoreHouseNowLen();
        return held + count > PlayerDataManager::getInstance()->flowerMaxNum ? kFlowerStore : 0;
    }
    const ItemStore* store = storeOf(item);
    const bool barn = ItemType::inBarn(item.type);
    // Only the barn's count changes when byCurrent is false; the warehouse still reports what it
    // holds now. Filling up exactly is allowed: 48 held plus 2 fits a limit of 50, 49 plus 2 does
    // not.
    const int held = barn && !byCurrent ? GameDataCrops::getInstance()->getWillArriveNum() : store->getCurrentNum();
    if (held + count <= store->getMaxNum()) return 0;
    return barn ? kBarn : kWarehouse;
}

// Gathers the crop ids of the plots that cannot be sown at present. Objects that are not Land fail
// the cast and are skipped.
std::set<int> growingCrops() {
    const MapDataManager* map = MapDataManager::getInstance();
    std::set<int> crops;
    for (int onlyId : map->getMapBuildingBaseModleId(ModelId::kLand)) {
        const auto* land = dynamic_cast<Land*>(map->getMapMaterial(onlyId));
        if (land && !land->whetherCanSow()) crops.insert(land->getCropId());
    }
    return crops;
}

void showTip(std::string_view key, Point at) {
    if (GameUILayer* hud = LayerManager::hud()) hud->playLabelTips(CommonTools::getText(key), at);
}

}  // namespace

const ConfigFileModel* Tools::getItem(int id) { return seekConfigModel(TableName::kItems, id); }

int Tools::getItemSellMoney(int id) {
    const ConfigFileModel* item = getItem(id);
    return item ? item->coin : 0;
}

int Tools::getItemNumById(int id) {
    const ConfigFileModel* item = getItem(id);
    if (!item || item->type == ItemType::kNone) return 0;
    // Flowers and money are counted outside the two item stores, so both must be sorted out before
    // storeOf is asked.
    if (item->type == ItemType::kFlower) return GardenDataManager::getInstance()->getStorHouseFlowerNum(id);
    if (item->type == ItemType::kMoney) return PlayerDataManager::getInstance()->getMoney(rules::moneyTypeOfItem(id));
    return storeOf(*item)->getItem(id);
}

bool Tools::itemSvaeDetection(int id, int count, bool byCurrent) {
    const ConfigFileModel* item = getItem(id);
    // An unknown id gives store 0 and passes as fitting, just like an item of type kNone.
    const int store = item ? fullStore(*item, count, byCurrent) : 0;
    if (store == 0) return true;
    PanelManager::getInstance()->openPanelbyEnum(PanelEnum::ContainerOverflow, store);
    EventManager::dispatchEvent(events::kCloseBuildingMenuAndProgress);
    return false;
}

int Tools::useItemNumById(int id, int count) {
    const ConfigFileModel* item = getItem(id);
    if (!item) return -1;
    if (getItemNumById(id) < count) return -2;
    if (item->type == ItemType::kNone) return -3;
    // Ids in this range are taken off through OperateDataController as a negative increase and
    // bypass the stores, so this -3 comes after the deduction has been asked for.
    if (id >= ItemId::kGreenGem && id <= ItemId::kDiamond) {
        OperateDataController::getInstance()->inceasePlayeData(id, -count);
        return -3;
    }
    return storeOf(*item)->useItem({id, count});
}

int Tools::addItem(int id, int count) {
    const ConfigFileModel* item = getItem(id);
    if (!item) return -2;
    return item->type == ItemType::kNone ? 1 : storeOf(*item)->storageItem({id, count});
}

int Tools::buyItem(Point tipAt, int id, int count, int price) {
    const ConfigFileModel* item = getItem(id);
    if (!item) return -1;
    const ItemStore* store = storeOf(*item);
    // Room is tested before coins, so a purchase that fails on both shows only the storage tip.
    // The price is compared as given and not multiplied by count, so it must cover the whole
    // purchase.
    if (item->type != ItemType::kNone && store->getCurrentNum() + count > store->getMaxNum()) {
        showTip(ItemType::inBarn(item->type) ? "LiangNo" : "cangKuNo", tipAt);
        return 1;
    }
    if (PlayerDataManager::getInstance()->coins < price) {
        showTip("moneyNo", tipAt);
        return 2;
    }
    return 0;
}

std::vector<int> Tools::useCangKuItemDetecion(const std::vector<int>& pairs) {
    const std::set<int> growing = growingCrops();
    std::vector<int> last;
    // Comparing i + 1 keeps an empty list from wrapping around and ignores an id left without a
    // count.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const int id = pairs[i], count = pairs[i + 1];
        const ConfigFileModel* item = getItem(id);
        // The count must equal the holding exactly: with 5 held and none growing, a pair asking
        // for 5 is reported, one asking for 4 is not.
        if (item && item->type <= ItemType::kSeed && count == getItemNumById(id) && !growing.contains(id)) {
            last.insert(last.end(), {id, count});
        }
    }
    return last;
}

// Only checks the balance and deducts nothing. The shop opens on any shortage, but the caller is
// blocked only when it is given together with markPending.
bool Tools::detecionDiamonds(int diamonds, ChongZhiPanel* caller, bool markPending) {
    if (PlayerDataManager::getInstance()->diamonds >= diamonds) return true;
    if (caller && markPending) {
        logLine("======>1 %d", diamonds);
        // The shop that asked stops taking taps: the new one takes over.
        caller->tapsBlocked = true;
        caller->detectSelector();
    }
    ChongZhiPanel::open(kDiamondPage);
    return false;
}
