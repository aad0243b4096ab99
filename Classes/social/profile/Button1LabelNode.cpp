/*
 * Combines an optional caption and an optional button in one node. Setting either again replaces
 * the previous one, so the node holds at most one of each.
 */
#include "social/profile/Button1LabelNode.h"

#include "component/Button1.h"
#include "component/Ui.h"

Label* Button1LabelNode::setLabel0(std::string_view text, float size, std::string_view font, Color color) {
    if (caption) caption->removeFromParent();
    caption = ui::addLabel(this, text, {}, ui::style(font, size, color));
    return caption;
}

Button1* Button1LabelNode::setButton1(std::string_view pictureName, Size size, Point at) {
    auto* made = Button1::create();
    made->setS9Button(pictureName, size.width, size.height);
    return placeButton(made, at);
}

Button1* Button1LabelNode::setAllButton1(std::string_view pictureName, Point at) {
    auto* made = Button1::create();
    made->setSpriteGreyName(pictureName);
    return placeButton(made, at);
}

void Button1LabelNode::setBackSprite(std::string_view pictureName, Size size) {
    // Order -1 draws the back behind the caption and button, whichever was added first.
    addChild(CommonTools::add9ScaleSprite(pictureName, size.width, size.height), -1);
}

Button1* Button1LabelNode::placeButton(Button1* made, Point at) {
    // The old button goes first, so pointers returned earlier must no longer be used.
    if (button) button->removeFromParent();
    button = add(made, at);
    return button;
}
