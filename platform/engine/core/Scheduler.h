#pragma once

#include "engine/core/Owner.h"

namespace engine {

struct Timer {
    Owner* owner = nullptr;  // null once the timer has ended
    std::string key;
    TimerCallback callback;
    double interval = 0;
    int repeats = Owner::kForever;
    double untilDue = 0;
    double sinceLastCall = 0;
    bool isUpdate = false;
    int priority = 0;
};

/// Runs the owners' per-frame calls and timers. What is scheduled during a step first runs in the next.
class Scheduler {
public:
    void add(std::shared_ptr<Timer> timer) { added_.push_back(std::move(timer)); }
    void step(float seconds);

private:
    static void advance(Timer& timer, float seconds);

    std::vector<std::shared_ptr<Timer>> timers_;  // the per-frame calls by priority, then the rest by age
    std::vector<std::shared_ptr<Timer>> added_;
};

Scheduler& scheduler();

}  // namespace engine
