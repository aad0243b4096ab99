/*
 * Fills a box that starts empty: setAll creates the button and hangs icon and number on it. The
 * three pointers are null until then, and a second call would add another button.
 */
#include "hud/topbar/RightOne.h"

#include "component/Button1.h"
#include "component/Ui.h"

namespace {
constexpr Point kIconAt{-88, 0};
constexpr Point kValueAt{10, -2};
constexpr ui::TextStyle kValue = ui::style(kBoldFont, 24, {93, 72, 50});
}  // namespace

void RightOne::setAll(std::string_view backPicture, std::string_view iconPicture) {
    button = add(Button1::create());
    button->setAll(backPicture);
    button->setName(backPicture);
    button->clickSound = "tap_open.mp3";
    icon = ui::addPicture(button, iconPicture, kIconAt);
    label = ui::addLabel(button, "0", kValueAt, kValue);
}
