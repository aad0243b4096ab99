#pragma once

#include "engine/actions/Action.h"

namespace engine {

struct RunningAction {
    Node* node = nullptr;
    Action action;
    int tag = 0;
    Action::Step step;  // made at the first step
    double elapsed = 0;
    bool stopped = false;
};

/// Steps every running action, oldest first. One that is started during a step first moves in the next.
class ActionRunner {
public:
    void add(std::shared_ptr<RunningAction> action) { running_.push_back(std::move(action)); }
    void step(float seconds);

private:
    std::vector<std::shared_ptr<RunningAction>> running_;
};

ActionRunner& actionRunner();

}  // namespace engine
