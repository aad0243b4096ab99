/*
 * Builds a background stretched only in width, at its picture's own height, under a "0/0" label
 * kept in `label`.
 */
#include "component/BackLabel.h"

#include "component/Ui.h"

void BackLabel::setAll(float width, std::string_view backName, float fontSize) {
    ui::addSlice(this, backName, {width, picture(backName).size.height});
    label = ui::addLabel(this, "0/0", {}, ui::style(kBoldFont, fontSize, colors::kWhite));
}
