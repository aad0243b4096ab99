// The actions that are made of other actions.

#include <algorithm>
#include <limits>
#include <numbers>

#include "engine/actions/Action.h"

namespace engine::act {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

std::vector<Action> reversed(const std::vector<Action>& actions) {
    std::vector<Action> result;
    for (auto one = actions.rbegin(); one != actions.rend(); ++one) result.push_back(one->reverse());
    return result;
}

/// Plays `count` actions one after another. Each is finished exactly once, also when an easing turns time back.
Action chain(double duration, size_t count, std::function<const Action&(size_t)> actionAt) {
    const auto start = [=](const Action::Context& context) -> Action::Step {
        return [=, index = size_t{0}, begun = 0.0, step = Action::Step()](double time) mutable {
            while (index < count && !context.stopped) {
                const Action& current = actionAt(index);
                if (!step) step = current.start(context);
                if (time != duration && time - begun < current.duration) {
                    return step(index == 0 ? time : std::max(0.0, time - begun));
                }
                std::exchange(step, nullptr)(current.duration);
                begun += current.duration;
                ++index;
            }
        };
    };
    return {duration, start};
}

Action ease(Action action, std::function<double(double)> curve) {
    const double duration = action.duration;
    if (duration <= 0 || duration == kEndless) return action;
    const auto start = [=](const Action::Context& context) -> Action::Step {
        return [=, step = action.start(context)](double time) {
            step(time == duration ? duration : curve(time / duration) * duration);
        };
    };
    return {duration, start, [=] { return ease(action.reverse(), [=](double t) { return 1 - curve(1 - t); }); }};
}

using Curve = std::function<double(double)>;

Curve out(Curve in) {
    return [=](double t) { return 1 - in(1 - t); };
}

Curve inOut(Curve in) {
    return [=](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Curve power(double rate) {
    return [=](double t) { return std::pow(std::max(t, 0.0), rate); };
}

double exponential(double t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }

double back(double t) {
    constexpr double kOvershoot = 1.70158;  // a tenth of the way
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

Action sequence(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration += action.duration;
    const auto shared = std::make_shared<const std::vector<Action>>(std::move(actions));
    Action result = chain(duration, shared->size(), [shared](size_t i) -> const Action& { return (*shared)[i]; });
    result.makeReverse = [shared] { return sequence(reversed(*shared)); };
    return result;
}

Action spawn(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration = std::max(duration, action.duration);
    const auto start = [=](const Action::Context& context) -> Action::Step {
        std::vector<std::pair<double, Action::Step>> parts;
        for (const Action& action : actions) parts.emplace_back(action.duration, action.start(context));
        return [=](double time) mutable {
            for (auto& [length, step] : parts) {
                if (!step || context.stopped) continue;
                if (time >= length && (length < duration || length == 0)) {
                    std::exchange(step, nullptr)(length);
                } else {
                    step(time);
                }
            }
        };
    };
    return {duration, start, [=] { return spawn(reversed(actions)); }};
}

Action repeat(Action action, int times) {
    if (times <= 0) return delay(0);
    Action result = chain(action.duration * times, times, [action](size_t) -> const Action& { return action; });
    result.makeReverse = [=] { return repeat(action.reverse(), times); };
    return result;
}

Action repeatForever(Action action) {
    constexpr float kShortestRound = 1.f / 60;
    if (action.duration <= 0) action = sequence(action, delay(kShortestRound));
    Action result = chain(kEndless, SIZE_MAX, [action](size_t) -> const Action& { return action; });
    result.makeReverse = [=] { return repeatForever(action.reverse()); };
    return result;
}

Action easeIn(Action action, float rate) { return ease(std::move(action), power(rate)); }
Action easeOut(Action action, float rate) { return ease(std::move(action), power(1 / rate)); }
Action easeInOut(Action action, float rate) { return ease(std::move(action), inOut(power(rate))); }
Action easeExponentialIn(Action action) { return ease(std::move(action), exponential); }
Action easeExponentialOut(Action action) { return ease(std::move(action), out(exponential)); }
Action easeExponentialInOut(Action action) { return ease(std::move(action), inOut(exponential)); }
Action easeBackIn(Action action) { return ease(std::move(action), back); }
Action easeBackOut(Action action) { return ease(std::move(action), out(back)); }
Action easeBackInOut(Action action) { return ease(std::move(action), inOut(back)); }
Action easeSineInOut(Action action) {
    return ease(std::move(action), [](double t) { return (1 - std::cos(std::numbers::pi * t)) / 2; });
}

}  // namespace engine::act
