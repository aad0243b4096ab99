/*
 * Builds a priced question with an open button and reports the answer through two callbacks that
 * its opener sets. The button runs confirmCallback and closes the panel, while clickClose runs
 * cancelCallback. Charging the price and opening the box are left to the callbacks.
 */
#include "social/rewards/BaoXiangPanel.h"

#include "component/Button1.h"
#include "data/GameIds.h"
#include "social/SocialUi.h"

namespace {
constexpr Size kBackSize{600, 182};
constexpr ui::TextStyle kLine = ui::style(kTextFont, 26, ui::palette(0));
constexpr ui::TextStyle kPriceStyle = ui::style(kBoldFont, 35, ui::palette(4)).outlined(colors::kBlack, 1);
constexpr ui::TextStyle kOpenCaption = ui::style(kTextFont, 25, ui::palette(5)).shadowed(colors::kBlack, {2, -2});
}  // namespace

bool BaoXiangPanel::init() {
    NineSlice* back = ui::addSlice(this, "ui_hd_2060.png", kBackSize);
    Sprite* corner = Sprite::create("ui_hd_1051.png");
    corner->setPosition(-315, 33);
    CommonTools::addChildByZ(this, corner);
    ui::addPicture(this, "ui_box.png", {225, 25});
    ui::addText(this, "baoxiangsss1", {0, 42}, kLine);
    ui::addText(this, "baoxiangsss2", {0, -3}, kLine);
    ui::addPicture(back, "2019.png", {312, 90}, 0.6f);
    // Taken from the header's constant, so a change of kPrice also changes the label.
    ui::addLabel(back, std::to_string(kPrice), {285, 88}, kPriceStyle);
    // Calls closePanel and not clickClose, because clickClose is where cancelCallback runs.
    const auto open = [this] {
        if (confirmCallback) confirmCallback();
        closePanel();
    };
    Button1* button = add(Button1::create(), {220, -60});
    button->setName("dakaibaoxiang");
    button->setSpriteGreyName("ui_hd_2026_2.png");
    button->clickCallback = open;
    ui::addText(button, "dakaibaoxiang", {0, 3}, kOpenCaption);
    return true;
}

void BaoXiangPanel::clickClose() {
    // An unset callback is skipped, and the base class still gets its turn to close.
    if (cancelCallback) cancelCallback();
    Panel::clickClose();
}
