/*
 * Turns one touch into button triggers and a short zoom. The touch listener's callbacks decide
 * whether the finger is on the button, setHeld records that and animates the scale, and fire then
 * runs the callback registered for the trigger.
 */
#include "engine/widgets/ControlButton.h"

namespace engine {
namespace {

constexpr float kHeldScale = 1.1f;
constexpr float kZoomSeconds = 0.05f;
constexpr int kZoomAction = -2;

}  // namespace

bool ControlButton::init(std::string_view pictureName, Size size) {
    setAnchorPoint(anchor::kCenter);
    setCascadeOpacity(true);
    setCascadeColor(true);
    // The background must exist before setContentSize runs, because the override below resizes it.
    // Its order of -1 keeps it behind the title.
    background_ = add(NineSlice::create(pictureName, size), {}, -1);
    setContentSize(background_->getContentSize());

    listener_ = addTouchListener();
    listener_->swallows = true;
    listener_->began = [this](const Touch& touch) {
        if (!isShown() || !containsWorldPoint(touch.location) || isClippedAt(touch.location)) return false;
        setHeld(true);
        fire(Trigger::TouchDown);
        return true;
    };
    listener_->moved = [this](const Touch& touch) {
        setHeld(containsWorldPoint(touch.location));
        fire(held_ ? Trigger::DragInside : Trigger::DragOutside);
    };
    listener_->ended = [this](const Touch&) {
        // Read before setHeld clears held_. A button disabled during the press reports
        // TouchUpOutside, so no tap follows.
        const bool inside = held_ && isEnabled();
        setHeld(false);
        fire(inside ? Trigger::TouchUpInside : Trigger::TouchUpOutside);
    };
    listener_->cancelled = [this](const Touch&) {
        setHeld(false);
        fire(Trigger::Cancel);
    };
    return true;
}

void ControlButton::setContentSize(Size size) {
    Node::setContentSize(size);
    background_->setContentSize(size);
    background_->setPosition(size.center());
    if (title_) title_->setPosition(size.center());
}

void ControlButton::setTitleLabel(Label* title) {
    removeChild(title_);
    title_ = add(title, getContentSize().center());
}

void ControlButton::setHeld(bool held) {
    // Moves call this again and again, and only a real change of state gets past here.
    if (std::exchange(held_, held) == held || !zooms_) return;
    // The resting scale is read only when no zoom is running. Otherwise a quick second press could
    // take a half-shrunk 1.05 as the resting scale, and the button would grow with each press.
    if (held && !hasAction(kZoomAction)) restScale_ = {getScaleX(), getScaleY()};
    const Point scale = restScale_ * (held ? kHeldScale : 1);
    stopActionByTag(kZoomAction);
    runAction(act::scaleTo(kZoomSeconds, scale.x, scale.y), kZoomAction);
}

void ControlButton::fire(Trigger trigger) {
    // The copy keeps the function alive while it runs, even if it registers another one for the
    // same trigger.
    if (const auto callback = callbacks_[trigger]) callback();
}

}  // namespace engine
