#include "component/NumLabelNode.h"

#include "component/Ui.h"

void NumLabelNode::setNum(int have, int need) {
    if (!haveLabel) {
        ui::addSlice(this, "90014_30.png", {105, 30});
        ui::TextStyle style{.size = static_cast<float>(fontSize),
                            .color = colors::kWhite,
                            .font = kBoldFont,
                            .anchor = anchor::kRight,
                            .maxWidth = 42};
        haveLabel = ui::addLabel(this, {}, {-8, 0}, style);
        style.anchor = anchor::kLeft;
        style.maxWidth = 54;
        needLabel = ui::addLabel(this, {}, {-5, 0}, style);
    }
    haveLabel->setString(std::to_string(have));
    haveLabel->setTextColor(have < need ? colors::kRed : colors::kWhite);
    needLabel->setString(format("/%d", need));
}
