#include "hud/topbar/RightOne.h"

#include "component/Button1.h"
#include "component/Ui.h"

void RightOne::setAll(std::string_view backPicture, std::string_view iconPicture) {
    button = add(Button1::create());
    button->setAll(backPicture);
    button->setName(backPicture);
    button->clickSound = "tap_open.mp3";
    icon = button->add(Sprite::create(iconPicture), {-88, 0}, 1);
    label = ui::addLabel(button, "0", {10, -2}, {.size = 24, .color = {93, 72, 50}, .font = kBoldFont});
    label->setZOrder(1);
}
