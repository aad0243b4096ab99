#include "trade/storage/ContainerUpLvPanel.h"

#include "component/Button1.h"
#include "data/ConfigFileManager.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "garden/GardenDataManager.h"
#include "hud/GameUILayer.h"
#include "map/menu/BuildingMenu.h"
#include "net/SocketSendController.h"
#include "trade/common/CapacityBar.h"
#include "trade/common/TradeSupport.h"
#include "trade/storage/ContainerUpLvElements.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/GameDataGoods.h"

namespace {
constexpr float kToolStep = 270;

struct StoreView {
    UpgradedStore store;
    int modelId;  // whose row names the tools
    const char* barKey;
    int used;
    int capacity;
};

StoreView viewOf(int kind) {
    const PlayerDataManager& player = trade::player();
    if (kind == StoreKind::Flowers) {
        return {UpgradedStore::Flowers, ModelId::kFlowerStore, "flowerchu",
                GardenDataManager::getInstance()->getFlowerStoreHouseNowLen(), player.flowerMaxNum};
    }
    if (kind == StoreKind::Warehouse || kind == StoreKind::WarehousePanel) {
        return {UpgradedStore::Warehouse, ModelId::kWarehouse, "huocangchu",
                GameDataGoods::getInstance()->getCurrentNum(), player.goodsMaxNum};
    }
    return {UpgradedStore::Barn, ModelId::kBarn, "gucangchu", GameDataCrops::getInstance()->getCurrentNum(),
            player.maxCropNum};
}
}  // namespace

ContainerUpLvPanel* ContainerUpLvPanel::createUpLevelPanel(int kind, int displayKind) {
    ContainerUpLvPanel* panel = create();
    panel->initPanel(kind, displayKind);
    return panel;
}

void ContainerUpLvPanel::initPanel(int kind, int displayKind) {
    BuildingMenu::getInstance()->actionDone = true;
    kind_ = kind;
    displayKind_ = kind == StoreKind::Flowers ? kind : displayKind;
    initFramed(kTradeSize);
    addTradeFrame();
    const bool land = kind == StoreKind::Land;
    land ? buildExpansion() : buildStoreUpgrade();
    button_ = ui::addGreyButton(
        this, "ui_hd_2026_2.png", {0, -195}, [this] { upLvBtnHandler(); }, land ? "kuojianoo" : "shengji1");
    listen(events::kUpdateContainerUpLvPanel, [this] { eventFunction(); });
    eventFunction();
}

void ContainerUpLvPanel::buildExpansion() {
    setTitle2("kuojiantudi");
    std::vector<Item> tools;
    for (int id : ItemId::kExpansionTools) tools.emplace_back(id, PlayerDataManager::kuoDiNeedNum(areaId));
    addTools(tools);
}

void ContainerUpLvPanel::buildStoreUpgrade() {
    const StoreView view = viewOf(kind_);
    const StoreUpgrade upgrade = storeUpgrade(view.store, view.capacity);
    bar_ = add(CapacityBar::create(CapacityBar::Look::Wide), {0, 266});
    ui::addLabel(this, ui::text("thereservesincreasedto", upgrade.nextCapacity), {0, 170},
                 {.size = 30, .color = ui::kBrown});
    std::vector<Item> tools;
    if (auto* row = ConfigFileManager::getInstance()->getFileModeFileName(TableName::kBuildings, view.modelId)) {
        for (int id : splitInts(row->products)) tools.emplace_back(id, upgrade.toolsEach);
    }
    addTools(tools);
}

void ContainerUpLvPanel::addTools(const std::vector<Item>& tools) {
    float x = -265;
    for (const Item& tool : tools) {
        if (!elements_.empty()) ui::addPicture(this, "ui_hd_2017.png", {x - kToolStep / 2, 20});
        elements_.push_back(add(ContainerUpLvElements::createUpLvElements(tool.id, tool.count), {x, 60}));
        x += kToolStep;
    }
}

void ContainerUpLvPanel::eventFunction() {
    button_->setEnabled(std::ranges::all_of(elements_, &ContainerUpLvElements::isSatisfied));
    if (kind_ != StoreKind::Land) showStore();
}

void ContainerUpLvPanel::showStore() {
    const StoreView view = viewOf(displayKind_);
    bar_->show(view.used, view.capacity, ui::text(view.barKey, view.used, view.capacity));
    if (auto* hud = GameUILayer::current()) hud->upgradingStore = static_cast<int>(view.store) + 1;
}

void ContainerUpLvPanel::upLvBtnHandler() {
    if (!std::ranges::all_of(elements_, &ContainerUpLvElements::isSatisfied)) return;
    for (const auto* tool : elements_) {
        GameDataGoods::getInstance()->useItem({tool->getItemModelId(), tool->getItemNum()});
    }
    if (kind_ == StoreKind::Land) {
        trade::server().sendExpandLand(areaId);
    } else {
        trade::server().sendUpgradeStore(static_cast<int>(viewOf(kind_).store));
        customEvents().dispatch(events::kWarehouseUpgradeOver);
    }
    closePanel();
}
