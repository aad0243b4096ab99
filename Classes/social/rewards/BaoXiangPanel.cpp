#include "social/rewards/BaoXiangPanel.h"

#include "data/GameIds.h"
#include "social/SocialUi.h"

namespace {
constexpr Size kBackSize{600, 182};
}  // namespace

bool BaoXiangPanel::init() {
    ui::addSlice(this, "ui_hd_2060.png", kBackSize);
    ui::addPicture(this, "ui_hd_1051.png", {-315, 33});
    ui::addPicture(this, "ui_box.png", {225, 25});
    const ui::TextStyle line{.size = 26, .color = ui::kBrown, .maxWidth = 380};
    ui::addText(this, "baoxiangsss1", {-30, 42}, line);
    ui::addText(this, "baoxiangsss2", {-30, -3}, line);
    ui::addPrice(this, MoneyType::kDiamonds, kPrice, {80, -56}, 35);
    const auto open = [this] {
        if (confirmCallback) confirmCallback();
        closePanel();
    };
    ui::addTextButton(this, "dakaibaoxiang", {220, -60}, open, {}, "ui_hd_2026_2.png");
    return true;
}

void BaoXiangPanel::clickClose() {
    if (cancelCallback) cancelCallback();
    Panel::clickClose();
}
