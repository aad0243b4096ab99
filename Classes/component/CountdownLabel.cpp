/*
 * Rewrites the label's text at each tick with the seconds left and ends its timer at 0. The
 * seconds come from a moment compared with the server time or from the label's own counter;
 * whether `moment_` is set decides which.
 */
#include "component/CountdownLabel.h"

#include <algorithm>
#include "data/Tools.h"

namespace {
constexpr char kTickTimer[] = "countdown";
// A delay above 0 that every frame outlasts: the timer's first call then comes in the next frame.
constexpr float kNextFrame = 1e-6f;
}  // namespace

bool CountdownLabel::init(const ui::TextStyle& style) {
    if (!Label::init({}, style.font, style.size)) return false;
    ui::applyStyle(this, style);
    return true;
}

void CountdownLabel::countTo(std::function<int64_t()> moment) {
    moment_ = std::move(moment);
    start();
}

void CountdownLabel::countDown(int seconds) {
    moment_ = {};
    seconds_ = std::max(seconds, 0);
    start();
}

void CountdownLabel::start() {
    const int left = secondsLeft();
    setString(formatter(left));
    schedule(
        kTickTimer, interval, [this] { tick(); }, kForever, left > 0 ? interval : kNextFrame);
}

void CountdownLabel::tick() {
    if (!moment_) seconds_ = std::max(seconds_ - 1, 0);
    const int left = secondsLeft();
    setString(formatter(left));
    // Stopped before the callback runs, so a new count started from `onTick` is not cancelled
    // here.
    if (left == 0) stop();
    if (onTick) onTick(left);
}

void CountdownLabel::stop() { unschedule(kTickTimer); }

int CountdownLabel::secondsLeft() const {
    if (!moment_) return seconds_;
    // Clamped in 64 bits before narrowing: a moment already past gives 0, and a very distant one
    // cannot overflow the int.
    return static_cast<int>(std::clamp<int64_t>(moment_() - Tools::getServerTimer(), 0, INT32_MAX));
}

bool CountdownLabel::isCounting() const { return isScheduled(kTickTimer); }
