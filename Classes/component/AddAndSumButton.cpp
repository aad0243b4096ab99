/*
 * Turns a press on either of two pictures into an immediate callback, then repeats it on a timer
 * until the touch ends or is cancelled. Both sides share one timer, interval and direction, so the
 * latest press decides all three.
 */
#include "component/AddAndSumButton.h"

#include "component/SpriteGrey.h"

namespace {
constexpr char kRepeatTimer[] = "repeat";
constexpr float kFirstInterval = 0.5f;
constexpr float kIntervalStep = 0.1f;
constexpr float kShortestInterval = 0.11f;
}  // namespace

void AddAndSumButton::setButton(std::string_view plusFrame, int plusTag, std::string_view minusFrame, int minusTag,
                                float x, float y) {
    plus = addSide(plusFrame, plusTag, {x, y}, 1);
    minus = addSide(minusFrame, minusTag, {}, -1);
}

SpriteGrey* AddAndSumButton::addSide(std::string_view frame, int tag, Point at, int direction) {
    auto* side = add(SpriteGrey::create(frame), at);
    side->setTag(tag);
    side->setName(frame);
    auto* listener = side->addTouchListener();
    listener->swallows = true;
    listener->began = [=, this](const Touch& touch) {
        if (!side->isShown() || !side->containsWorldPoint(touch.location)) return false;
        interval_ = kFirstInterval;
        // Set before the callback, which can then read the direction through getAddNumber().
        addNumber_ = direction;
        if (callback) callback();
        side->setScale(1.1f);
        startRepeating();
        return true;
    };
    listener->ended = listener->cancelled = [this, side](const Touch&) {
        side->setScale(1);
        unschedule(kRepeatTimer);
    };
    return side;
}

void AddAndSumButton::startRepeating() {
    schedule(kRepeatTimer, interval_, [this] { repeat(); });
}

void AddAndSumButton::repeat() {
    if (callback) callback();
    logLine("interval#########==%f", interval_);
    // With speeding up on and a rate and countdown of 5, five repeats run at 0.5, then five each
    // at 0.4, 0.3 and 0.2. At about 0.1 the 0.11 limit stops further steps, so the interval never
    // reaches zero.
    if (--countdown_ > 0 || interval_ <= kShortestInterval || !intervalChange_) return;
    countdown_ = intervalRate_;
    interval_ -= kIntervalStep;
    startRepeating();
}
