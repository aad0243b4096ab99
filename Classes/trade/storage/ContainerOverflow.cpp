#include "trade/storage/ContainerOverflow.h"

#include "component/PanelManager.h"
#include "trade/common/TradeSupport.h"

namespace {
struct Wording {
    int kind;
    const char* title;
    const char* message;
};
constexpr Wording kWordings[] = {
    {StoreKind::Barn, "warehousesfull", "pleaseupgradewarehouseswarehousesfullaccesstomorereserves"},
    {StoreKind::Warehouse, "cangkuisfull", "pleaseUpgradeCangku"},
    {StoreKind::Flowers, "flowerGoodsfull", "pleaseUpgradeFlower"},
};
}  // namespace

ContainerOverflow* ContainerOverflow::createContainerOverflow(int kind) {
    auto* panel = make<ContainerOverflow>();
    panel->initContainerOverflow(kind);
    return panel;
}

void ContainerOverflow::initContainerOverflow(int kind) {
    kind_ = kind;
    initFramed(kTradeSize);
    addTradeFrame();
    for (const Wording& wording : kWordings) {
        if (wording.kind != kind) continue;
        setTitle2(wording.title);
        ui::addText(this, wording.message, {0, -125}, {.size = 30, .color = ui::kBrown, .maxWidth = 760});
    }
    ui::addClip(this, "lc");
    ui::addGreyButton(
        this, "ui_hd_2026_3.png", {0, -195}, [this] { viewUpLevelHandler(); }, "shengji1");
}

void ContainerOverflow::viewUpLevelHandler() {
    PanelManager::getInstance()->openPanelbyEnum(PanelEnum::ContainerUpgrade, kind_, kind_);
    closePanel();
}
