/*
 * Shows a price with a line of text and passes the player's consent back to the opener. init()
 * fills both labels with defaults, which setlabelMoney() can replace. The panel takes no coins
 * itself: a tap on the confirm button hands kind to confirmCallback and closes the panel.
 */
#include "hud/panels/OpenBlloonPanel.h"

#include "component/Button1.h"
#include "component/Ui.h"
#include "data/GameIds.h"
#include "hud/guide/NewbieGuideController.h"

namespace {
constexpr Size kPanelSize{600, 182};
constexpr Point kBuilderAt{-315, 33};
constexpr Point kConfirmAt{207, -55};
constexpr float kConfirmTextSize = 26;
constexpr float kConfirmTextY = 2;
constexpr int kConfirmTextTag = 100;
constexpr Color kWords{138, 120, 93};
constexpr ui::TextStyle kCost = ui::style(kTextFont, 26, kWords);
constexpr Point kCostAt{-140, 0};
constexpr ui::TextStyle kPrice = ui::style(kBoldFont, 26, {83, 79, 68});
constexpr Point kPriceAt{-20, 0};
constexpr Point kCoinAt{48, 0};
constexpr float kCoinScale = 0.6f;
constexpr ui::TextStyle kWhat = ui::style(kTextFont, 26, kWords).anchored(anchor::kLeft);
constexpr Point kWhatAt{70, 0};
}  // namespace

bool OpenBlloonPanel::init() {
    setSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    addNineSlice("ui_hd_2060.png", kPanelSize);
    setCloseBtn();
    setTitle2("blloonPanelTitle");
    auto* confirm = add(Button1::create(), kConfirmAt);
    confirm->setAll("ui_hd_2026_2.png");
    confirm->setName("startBuildingBlloon");
    confirm->setLabel(ui::text("startBuildingBlloon"), kConfirmTextSize, colors::kWhite);
    confirm->label->setTag(kConfirmTextTag);
    confirm->label->setPositionY(kConfirmTextY);
    confirm->clickCallback = [this] { btnTouchHandler1(); };
    ui::addPicture(this, "ui_hd_1051.png", kBuilderAt);
    ui::addText(this, "okcost", kCostAt, kCost);
    priceLabel_ = ui::addLabel(this, "16000", kPriceAt, kPrice);
    ui::addPicture(this, "2020.png", kCoinAt, kCoinScale);
    textLabel_ = ui::addText(this, "openbloon", kWhatAt, kWhat);
    NewbieGuideController::getInstance()->playTouchBuidlingOpenJianZaoMoeny();
    return true;
}

// Writes to the labels that init() creates, so it must come after it. textKey is looked up through
// ui::text(), so pass a key and not the finished sentence.
void OpenBlloonPanel::setlabelMoney(const std::string& textKey, int price) {
    priceLabel_->setString(CommonTools::numToString(price));
    textLabel_->setString(ui::text(textKey));
}

void OpenBlloonPanel::btnTouchHandler1() {
    // The callback comes before closePanel(), while the panel is still open. With no callback set,
    // the tap merely closes the panel.
    if (confirmCallback) confirmCallback(kind);
    closePanel();
}
