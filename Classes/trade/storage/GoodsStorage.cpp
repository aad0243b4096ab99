/*
 * Shows the warehouse's contents in the shared store panel, adding a mascot picture and an upgrade
 * button that opens the upgrade panel for the warehouse.
 */
#include "trade/storage/GoodsStorage.h"

#include "component/PanelManager.h"
#include "trade/common/TradeSupport.h"
#include "trade/storage/GameDataGoods.h"
#include "trade/storage/StorageRules.h"
#include "trade/storage/StoreList.h"

namespace {
constexpr Point kListAt{-270, -120};
// Positions count from the panel's centre, so this is 40 points in from the left edge and 40 down
// from the top.
constexpr Point kMascotAt{40 - Panel::kTradeSize.width / 2, Panel::kTradeSize.height / 2 - 40};
}  // namespace

bool GoodsStorage::init() {
    const ItemStore& warehouse = *GameDataGoods::getInstance();
    return initStore(warehouse, "warehousereserves", GoodsStorageList::create(warehouse), kListAt,
                     [this] { addGrid(); });
}

void GoodsStorage::addOrnaments() { trade::addMirrored(this, "mascot_cangku.png", kMascotAt)->setScale(0.4f); }

void GoodsStorage::addGrid() {
    PanelManager::getInstance()->openPanelbyEnum(PanelEnum::ContainerUpgrade, StoreKind::Warehouse,
                                                 StoreKind::WarehousePanel);
}
