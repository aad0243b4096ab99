/*
 * Ties timers and listeners to the life of their owner. Each timer is shared with the scheduler,
 * and clearing its owner pointer is what ends it; both lists drop it later.
 */
#include "engine/core/Owner.h"

#include <algorithm>

#include "engine/core/Scheduler.h"

namespace engine {

Owner::~Owner() { endLife(); }

// A collected Object comes here twice: before its delete, while the derived parts are still whole,
// and again from the destructor, when no timers are left.
void Owner::endLife() {
    *life_ = false;
    unscheduleAll();
}

void Owner::addTimer(std::shared_ptr<Timer> timer) {
    // Timers ended by key or by repeat count stay in the list until a sweep, so readers must check
    // the owner.
    std::erase_if(timers_, [](const auto& old) { return !old->owner; });
    timers_.push_back(timer);
    scheduler().add(std::move(timer));
}

void Owner::schedule(std::string_view key, float interval, TimerCallback callback, int repeats, float delay) {
    unschedule(key);
    // With interval 2 and no delay the first call comes after 2 seconds; with delay 0.5 it comes
    // after 0.5 and the next after 2 more.
    addTimer(std::make_shared<Timer>(
        Timer{this, std::string(key), std::move(callback), interval, repeats, delay > 0 ? delay : interval}));
}

void Owner::scheduleOnce(std::string_view key, float delay, TimerCallback callback) {
    schedule(key, 0, std::move(callback), 0, delay);
}

void Owner::after(float delay, TimerCallback callback) { scheduleOnce({}, delay, std::move(callback)); }

void Owner::unschedule(std::string_view key) {
    for (const auto& timer : timers_) {
        // An empty key matches nothing here, so the timers of `after` cannot replace one another.
        if (!key.empty() && timer->key == key) timer->owner = nullptr;
    }
}

bool Owner::isScheduled(std::string_view key) const {
    return std::ranges::any_of(timers_, [key](const auto& timer) { return timer->owner && timer->key == key; });
}

void Owner::scheduleUpdate(int priority) {
    // Keeps at most one per-frame call, so calling again just changes the priority.
    unscheduleUpdate();
    addTimer(std::make_shared<Timer>(Timer{.owner = this,
                                           .callback = [this](float seconds) { update(seconds); },
                                           .isUpdate = true,
                                           .priority = priority}));
}

void Owner::unscheduleUpdate() {
    for (const auto& timer : timers_) {
        if (timer->isUpdate) timer->owner = nullptr;
    }
}

void Owner::unscheduleAll() {
    // Clearing the list alone would leave the scheduler calling timers of a dead owner.
    for (const auto& timer : timers_) timer->owner = nullptr;
    timers_.clear();
}

ListenerId Owner::listen(std::string_view name, EventCallback callback) {
    return customEvents().listen(name, this, std::move(callback));
}

ListenerId Owner::observe(std::string_view name, EventCallback callback) {
    return notifications().listen(name, this, std::move(callback));
}

void Owner::stopListening(std::string_view name) {
    customEvents().removeOwned(this, name);
    notifications().removeOwned(this, name);
}

void Owner::stopListening() {
    customEvents().removeOwned(this);
    notifications().removeOwned(this);
}

}  // namespace engine
