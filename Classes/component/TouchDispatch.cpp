/*
 * Sends a touch to the first registered object under it. The press is remembered weakly, and a
 * click needs the release to find the same object again.
 */
#include "component/TouchDispatch.h"

#include <algorithm>
#include "component/InteractiveObject.h"
#include "engine/core/Immortal.h"

TouchDispatch* TouchDispatch::getInstance() {
    Ref<TouchDispatch>& instance = engine::immortal<Ref<TouchDispatch>>();
    if (!instance) instance = make<TouchDispatch>();
    return instance;
}

TouchDispatch::TouchDispatch() {
    auto* listener = engine::addTouchListener(*this, -1);
    listener->began = [this](const Touch& touch) { return ccTouchBegan(touch); };
    listener->ended = [this](const Touch& touch) { ccTouchEnded(touch); };
    listener->cancelled = [this](const Touch&) { ccTouchCancelled(); };
}

// The list holds a reference, so an object stays alive until it is removed. One added twice needs
// two removals.
void TouchDispatch::addTouchEvent(InteractiveObject* object) { objects_.emplace_back(object); }

void TouchDispatch::removeTouchEvent(InteractiveObject* object) {
    if (!object) return logLine("The object should not be nullptr");
    const auto found = std::ranges::find(objects_, object, &Ref<InteractiveObject>::get);
    if (found != objects_.end()) objects_.erase(found);
}

InteractiveObject* TouchDispatch::objectAt(const Touch& touch) const {
    // Where objects overlap, the one registered earliest wins, whatever the drawing order.
    for (const auto& object : objects_) {
        if (object->getRect().contains(object->convertToNodeSpace(touch.location))) return object;
    }
    return nullptr;
}

bool TouchDispatch::ccTouchBegan(const Touch& touch) {
    InteractiveObject* object = objectAt(touch);
    // Refusing the touch here leaves it to other listeners.
    if (!object) return false;
    pressed_ = object;
    object->onDown();
    return true;
}

void TouchDispatch::ccTouchEnded(const Touch& touch) {
    InteractiveObject* pressed = pressed_;
    // This clears `pressed_`, hence the copy above. The object gets `onUp` before `onClick`, and
    // `onUp` even when the finger has slid off.
    ccTouchCancelled();
    if (pressed && pressed == objectAt(touch)) pressed->onClick();
}

void TouchDispatch::ccTouchCancelled() {
    if (pressed_) pressed_->onUp();
    pressed_.reset();
}
