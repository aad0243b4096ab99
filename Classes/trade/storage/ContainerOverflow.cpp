/*
 * Tells the player that a store has no room left and leads on to the upgrade panel. The store kind
 * picks the wording from a table when the panel is built, and is kept so that the button can open
 * the upgrade for the same store.
 */
#include "trade/storage/ContainerOverflow.h"

#include "component/Button1.h"

#include "component/PanelManager.h"
#include "trade/common/TradeSupport.h"

namespace {
struct Wording {
    int kind;
    const char* title;
    const char* message;
};
constexpr Point kTitleAt{0, 270};
constexpr Point kMessageAt{0, -125};
constexpr Point kButtonAt{0, -180};
constexpr ui::TextStyle kTitleStyle = ui::style(kTextFont, 40, colors::kWhite).outlined(colors::kBlack, 1);
constexpr ui::TextStyle kMessageStyle = ui::style(kTextFont, 30, ui::palette(0));
constexpr ui::TextStyle kCaptionStyle = ui::style(kTextFont, 26, colors::kWhite).outlined({170, 75, 31}, 1);
// Adding a store kind to this panel takes one more row here; the layout code stays as it is.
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
    setPanelSize(static_cast<int>(kTradeSize.width), static_cast<int>(kTradeSize.height));
    addTradeFrame();
    // A kind without a row gets neither title nor message, but the button is still built and
    // passes the kind on.
    for (const Wording& wording : kWordings) {
        if (wording.kind != kind) continue;
        ui::addText(this, wording.title, kTitleAt, kTitleStyle);
        ui::addText(this, wording.message, kMessageAt, kMessageStyle);
    }
    ui::addClip(this, "lc");
    Button1* button = ui::addGreyButton(this, "ui_hd_2026_3.png", kButtonAt, [this] { viewUpLevelHandler(); });
    button->setName("shengji1");
    button->label = ui::addText(button, "shengji1", {}, kCaptionStyle);
    button->label->setZOrder(1);
}

void ContainerOverflow::viewUpLevelHandler() {
    // The kind is given twice because the upgrade panel takes the store to enlarge and the store
    // whose fill it displays separately; here they are the same.
    PanelManager::getInstance()->openPanelbyEnum(PanelEnum::ContainerUpgrade, kind_, kind_);
    closePanel();
}
