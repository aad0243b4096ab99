/*
 * Offers to make up a shortage with diamonds and hands the decision to its opener. The opener
 * fills it through setNum and sets the callback, then opens it; the charge itself is left to that
 * callback.
 */
#include "social/gacha/ZuanHuanPanel.h"

#include "component/BackLabel.h"
#include "component/Button1.h"
#include "component/Ui.h"

bool ZuanHuanPanel::init() {
    setPanelSize(825, 550);
    setTitle2("lackofresources");
    // The panel below has to stay open, since the callback from NiuDanPanel does nothing once that
    // panel is closed.
    closeOthersFirst = false;
    return true;
}

void ZuanHuanPanel::setNum(std::string_view pictureName, int missing, int diamonds) {
    ui::addText(this, "youcanusetheresourcesinexchangefordiamondsatonce", {0, 140},
                ui::style(kTextFont, 28, ui::kDark));
    ui::addPicture(this, pictureName, {});
    auto* missingLabel = add(BackLabel::create(), {0, -80});
    missingLabel->setAll(170, "90014_30.png", 28);
    missingLabel->label->setString(std::to_string(missing));

    Button1* button = ui::addGreyButton(this, "button_long_green.png", {0, -263}, [this] { call(); });
    button->setName("likehuanqu");
    ui::addText(button, "likehuanqu", {-70, 5},
                ui::style(kTextFont, 32, ui::palette(5)).shadowed(colors::kBlack, {2, -2}));
    ui::addLabel(button, std::to_string(diamonds), {60, 5},
                 ui::style(kBoldFont, 30, colors::kWhite).outlined(ui::kInk, 3));
    ui::addPicture(button, "2019_2.png", {120, 5});
}

void ZuanHuanPanel::call() {
    // The callback may be unset; if set, it runs before this panel closes.
    if (callback) callback();
    closePanel();
}
