/*
 * Builds the upgrade panel for a store or a piece of land and trades the required tools for it.
 * The kind decides which tools are listed; each becomes an element that handles its own purchase
 * and reports through an event when its need is met. That event leads to eventFunction, which sets
 * the button's state and redraws the store's bar. Pressing the button takes the tools from the
 * local stock, sends the request and closes the panel.
 */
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
#include "trade/common/TradeSupport.h"
#include "trade/storage/ContainerUpLvElements.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/GameDataGoods.h"

namespace {
constexpr float kToolStep = 270;
constexpr Point kFirstToolAt{-265, 60};
constexpr Point kArrowsAt[] = {{-130, 0}, {130, 0}};
constexpr Point kButtonAt{0, -195};
constexpr float kCaptionY = 2;
constexpr float kLandTitleY = 273;
constexpr Point kNextCapacityAt{0, 160};
constexpr ui::TextStyle kLandTitleStyle = ui::style(kTextFont, 34, colors::kWhite).outlined(colors::kBlack, 1);
constexpr ui::BarLook kBar{.back = "ui_hd_2050_3.png",
                           .backSize = {351, 38},
                           .backAt = {0, 266},
                           .fill = "ui_hd_2050_1.png",
                           .fillAt = {0, 266},
                           .labelAt = {0, 266},
                           .label = ui::style(kTextFont, 28, colors::kWhite).outlined(colors::kBlack, 1)};
constexpr ui::TextStyle kNextCapacityStyle = ui::style(kTextFont, 30, ui::palette(0));
// No colour is given for the caption: white, outlined, as on the other buttons of the stores.
constexpr ui::TextStyle kCaptionStyle = ui::style(kTextFont, 26, colors::kWhite).outlined(colors::kBlack, 1);

// What the panel needs to know about a store, read afresh by viewOf for each use so that fill and
// capacity are current.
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
    // Whatever is neither flowers nor warehouse ends up here, land included. Land has no store of
    // its own, so callers that depend on the difference test for it themselves.
    return {UpgradedStore::Barn, ModelId::kBarn, "gucangchu", GameDataCrops::getInstance()->getCurrentNum(),
            player.maxCropNum};
}
}  // namespace

ContainerUpLvPanel* ContainerUpLvPanel::createUpLevelPanel(int kind, int displayKind) {
    ContainerUpLvPanel* panel = create();
    panel->initPanel(kind, displayKind);
    return panel;
}

// For land, areaId has to be set before this runs, because the tool counts are worked out from it
// here. createUpLevelPanel leaves no room for that, so such a caller goes through create, sets
// areaId and then calls this method.
void ContainerUpLvPanel::initPanel(int kind, int displayKind) {
    BuildingMenu::getInstance()->actionDone = true;
    kind_ = kind;
    // kind_ says what is upgraded and displayKind_ whose fill the bar shows. For flowers the
    // second argument is ignored and both are the same.
    displayKind_ = kind == StoreKind::Flowers ? kind : displayKind;
    setPanelSize(static_cast<int>(kTradeSize.width), static_cast<int>(kTradeSize.height));
    const bool land = kind == StoreKind::Land;
    // The tools first, under the frame's vines and the store's bar.
    addTools(land ? expansionTools() : upgradeTools());
    addTradeFrame();
    if (land) {
        ui::addText(this, "kuojiantudi", {0, kLandTitleY}, kLandTitleStyle);
    } else {
        bar_ = ui::addBar(this, kBar);
    }
    for (Point at : kArrowsAt) ui::addPicture(this, "ui_hd_2017.png", at);
    if (!land) {
        const StoreView view = viewOf(kind_);
        // The promised capacity is computed once from the present one and isn't redrawn by later
        // events.
        ui::addLabel(this, ui::text("thereservesincreasedto", storeUpgrade(view.store, view.capacity).nextCapacity),
                     kNextCapacityAt, kNextCapacityStyle);
    }
    listen(events::kUpdateContainerUpLvPanel, [this] { eventFunction(); });
    const char* caption = land ? "kuojianoo" : "shengji1";
    button_ = ui::addGreyButton(this, "ui_hd_2026_2.png", kButtonAt, [this] { upLvBtnHandler(); });
    button_->setName(caption);
    button_->label = ui::addText(button_, caption, {0, kCaptionY}, kCaptionStyle);
    button_->label->setZOrder(1);
    // Sets the first state of the button and the bar, which is why it comes after both have been
    // created.
    eventFunction();
}

// Each expansion tool is needed in the same number, which depends on the area alone.
std::vector<Item> ContainerUpLvPanel::expansionTools() const {
    std::vector<Item> tools;
    for (int id : ItemId::kExpansionTools) tools.emplace_back(id, PlayerDataManager::kuoDiNeedNum(areaId));
    return tools;
}

std::vector<Item> ContainerUpLvPanel::upgradeTools() const {
    const StoreView view = viewOf(kind_);
    const StoreUpgrade upgrade = storeUpgrade(view.store, view.capacity);
    std::vector<Item> tools;
    // The building's row lists the tool ids and the upgrade rule says how many of each. Without a
    // row the list stays empty.
    if (auto* row = ConfigFileManager::getInstance()->getFileModeFileName(TableName::kBuildings, view.modelId)) {
        for (int id : splitInts(row->products)) tools.emplace_back(id, upgrade.toolsEach);
    }
    return tools;
}

void ContainerUpLvPanel::addTools(const std::vector<Item>& tools) {
    // The tools stand 270 apart: -265, 5 and 275 for three of them, which leaves the arrows at
    // -130 and 130 in the gaps.
    Point at = kFirstToolAt;
    for (const Item& tool : tools) {
        elements_.push_back(add(ContainerUpLvElements::createUpLvElements(tool.id, tool.count), at));
        at.x += kToolStep;
    }
}

void ContainerUpLvPanel::eventFunction() {
    // One tool still short is enough to keep the button off.
    button_->setEnabled(std::ranges::all_of(elements_, &ContainerUpLvElements::isSatisfied));
    showStore();
}

void ContainerUpLvPanel::showStore() {
    const StoreView view = viewOf(displayKind_);
    // The HUD counts stores from 1, so the enum value is raised by one. There may be no HUD at the
    // moment, hence the test.
    if (auto* hud = GameUILayer::current()) hud->upgradingStore = static_cast<int>(view.store) + 1;
    // Land never gets a bar in initPanel, so there is nothing to fill for it.
    if (kind_ != StoreKind::Land) bar_.show(view.used, view.capacity, ui::text(view.barKey, view.used, view.capacity));
}

void ContainerUpLvPanel::upLvBtnHandler() {
    // Checked for all tools before the first is taken, since useItem leaves a short stock
    // untouched and the loop doesn't look at its result. Otherwise some tools could be spent and
    // others not.
    if (!std::ranges::all_of(elements_, &ContainerUpLvElements::isSatisfied)) return;
    for (const auto* tool : elements_) {
        GameDataGoods::getInstance()->useItem({tool->getItemModelId(), tool->getItemNum()});
    }
    if (kind_ == StoreKind::Land) {
        trade::server().sendExpandLand(areaId);
    } else {
        trade::server().sendUpgradeStore(static_cast<int>(viewOf(kind_).store));
        // Sent for the barn and the flower store as well, not just for the warehouse; land has no
        // such event.
        customEvents().dispatch(events::kWarehouseUpgradeOver);
    }
    closePanel();
}
