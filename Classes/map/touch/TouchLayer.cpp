/*
 * Puts one swallowing touch listener on the map and passes its four events to the
 * BuildingTouchController singleton. The layer keeps no touch state of its own; it takes touches
 * from addTouchEvent until removeTouchEvent.
 */
#include "map/touch/TouchLayer.h"

#include "map/touch/BuildingTouchController.h"

namespace {
constexpr int kTag = 9876543;
constexpr int kPriority = 20;  // after every node's listener
}  // namespace

bool TouchLayer::init() {
    setTag(kTag);
    return true;
}

void TouchLayer::addTouchEvent() {
    // An existing listener is kept; overwriting the handle would leave the old one registered with
    // no way to remove it from here.
    if (mapListener_) return;
    mapListener_ = engine::addTouchListener(*this, kPriority);
    mapListener_->swallows = true;
    mapListener_->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    mapListener_->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    mapListener_->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    mapListener_->cancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
}

void TouchLayer::removeTouchEvent() {
    if (mapListener_) mapListener_->remove();
    // The empty handle lets addTouchEvent register again.
    mapListener_.reset();
}

bool TouchLayer::onTouchBegan(const Touch& touch) {
    return BuildingTouchController::getInstance()->onTouchBegan(touch);
}

void TouchLayer::onTouchMoved(const Touch& touch) { BuildingTouchController::getInstance()->onTouchMoved(touch); }

void TouchLayer::onTouchEnded(const Touch& touch) { BuildingTouchController::getInstance()->onTouchEnded(touch); }

void TouchLayer::onTouchCancelled(const Touch& touch) {
    BuildingTouchController::getInstance()->onTouchCancelled(touch);
}
