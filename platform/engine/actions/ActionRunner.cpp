#include "engine/actions/ActionRunner.h"

#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"

namespace engine {

ActionRunner& actionRunner() { return immortal<ActionRunner>(); }

void ActionRunner::step(float seconds) {
    constexpr double kRoundingSlack = 1e-5;
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        RunningAction& one = *running_[i];
        if (one.stopped || one.node->isPaused()) continue;
        if (!one.step) one.step = one.action.start({*one.node, one.stopped});
        one.elapsed += seconds;
        const bool isLast = one.elapsed + kRoundingSlack >= one.action.duration;
        one.step(isLast ? one.action.duration : one.elapsed);
        one.stopped |= isLast;
    }
    std::erase_if(running_, [](const auto& one) { return one->stopped; });
}

}  // namespace engine
