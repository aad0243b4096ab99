/*
 * Turns touches into steps: a press starts a repeat timer, and a release, a drag beyond 15 units,
 * a cancelled touch or disabling ends it through `letGo`.
 */
#include "component/StepButton.h"

#include "component/Ui.h"

namespace {
constexpr char kRepeatTimer[] = "repeat";
constexpr float kRepeatDelay = 0.5f;
constexpr float kRepeatInterval = 0.1f;
constexpr float kDragDistance = 15;
constexpr float kPressScale = 0.85f;
}  // namespace

bool StepButton::init(std::string_view pictureName, std::function<void()> onStep) {
    onStep_ = std::move(onStep);
    setName(pictureName);
    auto* listener = addTouchListener();
    listener->swallows = true;
    listener->began = [this](const Touch& touch) { return press(touch); };
    listener->moved = [this](const Touch& touch) {
        if (touch.location.distanceTo(touch.startLocation) > kDragDistance) letGo();
    };
    listener->ended = [this](const Touch&) {
        // `letGo` clears `held_`, so it is read first. Letting go before the step also makes
        // `getRepeatCount` return 0 in it; after three repeats, the release adds a fourth step.
        const bool steps = held_;
        letGo();
        if (steps) onStep_();
    };
    listener->cancelled = [this](const Touch&) { letGo(); };
    return Sprite::init(pictureName);
}

void StepButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    setDisabled(!enabled);
    // A step may disable the button in mid-press; this stops the timer and keeps the release from
    // stepping again.
    if (!enabled) letGo();
}

bool StepButton::press(const Touch& touch) {
    if (!enabled_ || held_ || !isShown() || !containsWorldPoint(touch.location)) return false;
    held_ = true;
    if (onPress) onPress();
    // During an animation the scale is a passing value, so the last resting one is kept.
    if (getRunningActionCount() == 0) restingScale_ = getScale();
    stopAllActions();
    runAction(act::scaleTo(0.1f, restingScale_ * kPressScale));
    const auto repeat = [this] {
        ++repeats_;
        onStep_();
    };
    schedule(kRepeatTimer, kRepeatInterval, repeat, kForever, kRepeatDelay);
    return true;
}

void StepButton::letGo() {
    if (!std::exchange(held_, false)) return;
    repeats_ = 0;
    unschedule(kRepeatTimer);
    stopAllActions();
    runAction(ui::bounce(restingScale_));
}
