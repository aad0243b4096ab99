/*
 * Builds a value chip of a given width, as tall as its background picture, with offsets measured
 * from its centre. fontSize is read during setAll, so it has to be set before; at width 120 the
 * icon stands at x = 45 and the right label ends at 50.
 */
#include "component/LeftCellOne.h"

#include "component/Ui.h"

void LeftCellOne::setAll(std::string_view iconFrame, int width, std::string_view backName) {
    background = ui::addSlice(this, backName, {width, picture(backName).size.height});
    icon = ui::addPicture(this, iconFrame, {width / 2 - 15, 0});
    const ui::TextStyle style = ui::style(kBoldFont, static_cast<float>(fontSize), colors::kWhite);
    valueLabel = ui::addLabel(this, "0", {}, style);
    rightLabel = ui::addLabel(this, {}, {width / 2 - 10, 0}, style.anchored(anchor::kRight));
}
