/*
 * Pairs two numbers on a plate, the left one ending and the right one starting near the same
 * point, so that longer numbers grow outwards and do not overlap.
 */
#include "social/events/DoubleLabelNode.h"

#include "component/Ui.h"

namespace {
constexpr ui::TextStyle kNumber = ui::style(kBoldFont, 18, colors::kWhite);
}  // namespace

bool DoubleLabelNode::init() {
    back_ = add(Sprite::create());
    left_ = ui::addLabel(this, "", {-8, -2}, kNumber.anchored(anchor::kRight));
    right_ = ui::addLabel(this, "", {-5, -4}, kNumber.anchored(anchor::kLeft));
    return true;
}

void DoubleLabelNode::setBackSp(std::string_view frameName) {
    back_->setPicture(frameName);
    setNum(0, 0);
}

void DoubleLabelNode::setNum(int reached, int next) {
    left_->setString(format("%d", reached));
    right_->setString(format("/%d", next));
}
