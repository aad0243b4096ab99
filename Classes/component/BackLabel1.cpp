/*
 * Puts a background, pictures and labels on one node through the `ui` and `CommonTools` helpers.
 * `addBackSprite` records the size from which `addRightLabel` measures its edges, so the
 * background must come before an aligned label. `label` points to the last label made by one of
 * the setters.
 */
#include "component/BackLabel1.h"

#include "component/Ui.h"

void BackLabel1::setAll(std::string_view frameName, float fontSize) {
    addSprite(frameName, {});
    label = addLabel("0/0", {}, fontSize, kBoldFont, colors::kWhite);
}

NineSlice* BackLabel1::addBackSprite(std::string_view name, Size size) {
    backSize_ = size;
    return ui::addSlice(this, name, size);
}

void BackLabel1::setS9BackSprite(std::string_view name, Size size, float fontSize, Color color) {
    addBackSprite(name, size);
    label = addLabel({}, {}, fontSize, kTextFont, color);
}

Sprite* BackLabel1::addSprite(std::string_view frameName, Point position, float scale) {
    return ui::addPicture(this, frameName, position, scale);
}

Label* BackLabel1::addLabel(std::string_view text, Point position, float size, std::string_view font, Color color) {
    return add(CommonTools::addLabel3(text, size, font, color), position);
}

void BackLabel1::setLa(std::string_view text, float size, std::string_view font, Color color, Color outlineColor) {
    label = add(CommonTools::addLabel3(text, size, font, color, true, outlineColor, 1));
}

void BackLabel1::setLabella(std::string_view text, float size, std::string_view font, Color color, Align align) {
    label = addRightLabel(text, size, font, color, align);
}

Label* BackLabel1::addRightLabel(std::string_view text, float size, std::string_view font, Color color, Align align) {
    // Both the position and the anchor follow from `side`. On a background 200 wide, Left gives x
    // = -90 and anchor 0, so the text starts 10 inside the left edge; Right gives x = 90 and
    // anchor 1.
    const float side = align == Align::Left ? -1 : align == Align::Right ? 1 : 0;
    auto* added = addLabel(text, {side * (backSize_.width / 2 - 10), 0}, size, font, color);
    added->setAnchorPoint({(side + 1) / 2, 0.5f});
    return added;
}
