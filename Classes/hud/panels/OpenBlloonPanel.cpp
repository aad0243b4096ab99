#include "hud/panels/OpenBlloonPanel.h"

#include "component/Ui.h"
#include "data/GameIds.h"
#include "hud/guide/NewbieGuideController.h"

namespace {
constexpr Size kPanelSize{600, 182};
constexpr Point kBuilderAt{-315, 33};
constexpr Point kConfirmAt{207, -55};
constexpr Color kWords{138, 120, 93};
constexpr float kLineY = 0;
}  // namespace

bool OpenBlloonPanel::init() {
    initFramed(kPanelSize, "blloonPanelTitle");
    changeBG(CommonTools::add9ScaleSprite("ui_hd_2060.png", kPanelSize.width, kPanelSize.height));
    ui::addPicture(this, "ui_hd_1051.png", kBuilderAt);
    ui::addText(this, "okcost", {-140, kLineY}, {.size = 26, .color = kWords});
    priceLabel_ = ui::addLabel(this, "16000", {-20, kLineY},
                               {.size = 26, .color = {83, 79, 68}, .font = kBoldFont, .maxWidth = 110});
    ui::addItem(this, ItemId::kCoin, {48, kLineY})->setScale(0.6f);
    textLabel_ = ui::addText(this, "openbloon", {70, kLineY},
                             {.size = 26, .color = kWords, .anchor = anchor::kLeft, .maxWidth = 210});
    ui::addTextButton(
        this, "startBuildingBlloon", kConfirmAt, [this] { btnTouchHandler1(); }, {}, "ui_hd_2026_2.png");
    NewbieGuideController::getInstance()->playTouchBuidlingOpenJianZaoMoeny();
    return true;
}

void OpenBlloonPanel::setlabelMoney(const std::string& textKey, int price) {
    priceLabel_->setString(std::to_string(price));
    textLabel_->setString(ui::text(textKey));
}

void OpenBlloonPanel::btnTouchHandler1() {
    if (confirmCallback) confirmCallback(kind);
    closePanel();
}
