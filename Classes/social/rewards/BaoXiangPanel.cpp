#include "social/rewards/BaoXiangPanel.h"

#include "component/Button1.h"
#include "data/GameIds.h"
#include "social/SocialUi.h"

namespace {
constexpr Size kBackSize{600, 182};
}  // namespace

bool BaoXiangPanel::init() {
    NineSlice* back = ui::addSlice(this, "ui_hd_2060.png", kBackSize);
    Sprite* corner = Sprite::create("ui_hd_1051.png");
    corner->setPosition(-315, 33);
    CommonTools::addChildByZ(this, corner);
    ui::addPicture(this, "ui_box.png", {225, 25});
    const ui::TextStyle line{.size = 26, .color = CommonTools::getColor(0), .font = kTextFont};
    ui::addText(this, "baoxiangsss1", {0, 42}, line);
    ui::addText(this, "baoxiangsss2", {0, -3}, line);
    ui::addPicture(back, "2019.png", {312, 90}, 0.6f);
    ui::addLabel(back, std::to_string(kPrice), {285, 88},
                 {.size = 35,
                  .color = CommonTools::getColor(4),
                  .font = kBoldFont,
                  .outline = 1,
                  .outlineColor = colors::kBlack});
    const auto open = [this] {
        if (confirmCallback) confirmCallback();
        closePanel();
    };
    Button1* button = add(Button1::create(), {220, -60});
    button->setName("dakaibaoxiang");
    button->setSpriteGreyName("ui_hd_2026_2.png");
    button->clickCallback = open;
    ui::addText(button, "dakaibaoxiang", {0, 3}, {.size = 25, .color = CommonTools::getColor(5), .font = kTextFont})
        ->enableShadow(colors::kBlack, {2, -2});
    return true;
}

void BaoXiangPanel::clickClose() {
    if (cancelCallback) cancelCallback();
    Panel::clickClose();
}
