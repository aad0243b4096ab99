/*
 * Owns a touch listener that exists while touches are enabled, and tests each new touch against a
 * rectangle placed by the anchor.
 */
#include "component/TouchNode.h"

void TouchNode::setTouchsEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (listener_) listener_->remove();
    listener_ = enabled ? addTouchListener() : nullptr;
    if (!enabled) return;
    // Copied once: a later change of `swallows` takes effect at the next enabling.
    listener_->swallows = swallows;
    listener_->began = [this](const Touch& touch) { return ccTouchBegan(touch); };
}

Rect TouchNode::rect() const {
    // A 100 by 50 size anchored at its middle spans -50 to 50 and -25 to 25.
    return {{-touchSize_.width * getAnchorPoint().x, -touchSize_.height * getAnchorPoint().y}, touchSize_};
}

bool TouchNode::containsTouchLocation(const Touch& touch) const {
    return rect().contains(convertToNodeSpace(touch.location));
}

bool TouchNode::ccTouchBegan(const Touch& touch) {
    if (containsTouchLocation(touch)) return true;
    if (!otherClick_) return false;
    otherClick_();
    return true;
}

void TouchNode::onEnter() {
    Node::onEnter();
    if (touchEnabled_) setTouchsEnabled(true);
}

void TouchNode::onExit() {
    Node::onExit();
    setTouchsEnabled(false);
}
