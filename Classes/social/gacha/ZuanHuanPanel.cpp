#include "social/gacha/ZuanHuanPanel.h"

#include "component/Ui.h"

bool ZuanHuanPanel::init() {
    initFramed({825, 550}, "lackofresources");
    closeOthersFirst = false;
    return true;
}

void ZuanHuanPanel::setNum(std::string_view pictureName, int missing, int diamonds) {
    ui::addText(this, "youcanusetheresourcesinexchangefordiamondsatonce", {0, 140}, {.size = 28, .wrap = 740});
    ui::addPicture(this, pictureName, {}, 1.6f);
    ui::addSlice(this, "90014_30.png", {170, 30}, {0, -80});
    ui::addLabel(this, std::to_string(missing), {0, -80}, ui::bold(28));

    auto* button = ui::addButton(this, "button_long_green.png", {0, -263}, [this] { call(); });
    button->setName("likehuanqu");
    auto* face = ui::addNode(button, button->getContentSize().center());
    ui::addText(face, "likehuanqu", {-70, 5}, {.size = 32, .color = CommonTools::getColor(5)})->enableShadow(ui::kInk);
    ui::addLabel(face, std::to_string(diamonds), {60, 5},
                 {.size = 30, .color = colors::kWhite, .font = kBoldFont, .outline = 3});
    ui::addPicture(face, "2019_2.png", {120, 5});
}

void ZuanHuanPanel::call() {
    if (callback) callback();
    closePanel();
}
