/*
 * Builds the slice and both labels on the first `setNum`, and only rewrites the texts afterwards.
 */
#include "component/NumLabelNode.h"

#include "component/Ui.h"

void NumLabelNode::setNum(int have, int need) {
    // `fontSize` is read only here, so set it before the first call.
    if (!haveLabel) {
        ui::addSlice(this, "90014_30.png", {105, 30});
        const ui::TextStyle style = ui::style(kBoldFont, static_cast<float>(fontSize), colors::kWhite);
        haveLabel = ui::addLabel(this, {}, {-8, 0}, style.anchored(anchor::kRight).aligned(Align::Right));
        needLabel = ui::addLabel(this, {}, {-5, 0}, style.anchored(anchor::kLeft).aligned(Align::Left));
    }
    haveLabel->setString(std::to_string(have));
    // Having just enough is not short: 3/3 stays white, 2/3 turns red.
    haveLabel->setTextColor(have < need ? colors::kRed : colors::kWhite);
    needLabel->setString(format("/%d", need));
}
