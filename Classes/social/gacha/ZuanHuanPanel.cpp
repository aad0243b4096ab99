#include "social/gacha/ZuanHuanPanel.h"

#include "component/BackLabel.h"
#include "component/Button1.h"
#include "component/Ui.h"

bool ZuanHuanPanel::init() {
    initFramed({825, 550}, "lackofresources");
    closeOthersFirst = false;
    return true;
}

void ZuanHuanPanel::setNum(std::string_view pictureName, int missing, int diamonds) {
    ui::addText(this, "youcanusetheresourcesinexchangefordiamondsatonce", {0, 140},
                {.size = 28, .font = kTextFont, .wrap = 740});
    ui::addPicture(this, pictureName, {});
    auto* missingLabel = add(BackLabel::create(), {0, -80});
    missingLabel->setAll(170, "90014_30.png", 28);
    missingLabel->label->setString(std::to_string(missing));

    Button1* button = ui::addGreyButton(this, "button_long_green.png", {0, -263}, [this] { call(); });
    button->setName("likehuanqu");
    Node* face = button;
    ui::addText(face, "likehuanqu", {-70, 5}, {.size = 32, .color = CommonTools::getColor(5), .font = kTextFont})
        ->enableShadow(colors::kBlack, {2, -2});
    ui::addLabel(face, std::to_string(diamonds), {60, 5},
                 {.size = 30, .color = colors::kWhite, .font = kBoldFont, .outline = 3});
    ui::addPicture(face, "2019_2.png", {120, 5});
}

void ZuanHuanPanel::call() {
    if (callback) callback();
    closePanel();
}
