/*
 * Signs a node up with the shared `TouchDispatch` when it gets a touch size, and off when it
 * leaves the scene.
 */
#include "component/InteractiveObject.h"

#include "component/TouchDispatch.h"

void InteractiveObject::setTouchSize(Size size) {
    touchSize_ = size;
    TouchDispatch::getInstance()->addTouchEvent(this);
}

Rect InteractiveObject::getRect() const {
    // Relative to the anchor: 100 x 60 anchored at its middle starts at (-50, -30).
    return {{-touchSize_.width * getAnchorPoint().x, -touchSize_.height * getAnchorPoint().y}, touchSize_};
}

void InteractiveObject::callfun() {
    if (callback_) callback_(this);
}

void InteractiveObject::onExit() {
    TouchDispatch::getInstance()->removeTouchEvent(this);
    logLine("ddddddddddddeeeeeee2222222");
    Node::onExit();
}
