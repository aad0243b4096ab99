#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

constexpr double kRoundingSlack = 1e-5;  // sixty sixtieths make a second

}  // namespace

Scheduler& scheduler() { return immortal<Scheduler>(); }

void Scheduler::step(float seconds) {
    std::erase_if(timers_, [](const auto& timer) { return !timer->owner; });
    const auto order = [](const auto& timer) { return std::pair(!timer->isUpdate, timer->priority); };
    for (auto& timer : std::exchange(added_, {})) {
        const auto place = std::ranges::upper_bound(timers_, order(timer), {}, order);
        timers_.insert(place, std::move(timer));
    }
    for (const auto& timer : timers_) {
        if (timer->owner && !timer->owner->paused_) advance(*timer, seconds);
    }
}

void Scheduler::advance(Timer& timer, float seconds) {
    timer.sinceLastCall += seconds;
    timer.untilDue -= seconds;
    if (timer.untilDue > kRoundingSlack) return;

    // After a long frame a timer is called once, not once for each interval that it missed.
    timer.untilDue = -timer.untilDue < timer.interval ? timer.untilDue + timer.interval : timer.interval;
    if (timer.repeats == 0) timer.owner = nullptr;
    if (timer.repeats > 0) --timer.repeats;
    timer.callback(static_cast<float>(std::exchange(timer.sinceLastCall, 0)));
}

}  // namespace engine
