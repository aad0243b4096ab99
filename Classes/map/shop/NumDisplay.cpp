#include "map/shop/NumDisplay.h"

#include "component/Ui.h"

bool NumDisplay::init() {
    ui::addPicture(this, "90029.png");
    label = ui::addLabel(this, "0", {}, ui::bold(20));
    return true;
}
