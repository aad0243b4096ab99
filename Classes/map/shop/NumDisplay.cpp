/*
 * Puts a count label over its plate; callers write the text themselves.
 */
#include "map/shop/NumDisplay.h"

#include "component/Ui.h"

bool NumDisplay::init() {
    ui::addPicture(this, "90029.png");
    label = add(CommonTools::addLabel3("0", 22, kBoldFont, colors::kWhite));
    return true;
}
