#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

class Node;

/// A change of a node over time. A value without state: one action may run on many nodes, or again and again.
struct Action {
    /// Brings the node to a moment of the action, in seconds. The last call passes exactly `duration`.
    using Step = std::function<void(double seconds)>;

    struct Context {
        Node& node;
        const bool& stopped;  // turns true when a callback stops the action in mid-step
    };

    double duration = 0;
    std::function<Step(const Context&)> start;
    std::function<Action()> makeReverse;

    /// The way back of a "by" action, a fade in or out, show or hide, or a composition of them.
    /// Any other action is its own reverse.
    Action reverse() const { return makeReverse ? makeReverse() : *this; }
};

namespace act {

Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point distance);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);
/// Degrees, clockwise. `rotateTo` takes the shorter way.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action skewTo(float seconds, float degreesX, float degreesY);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action tintBy(float seconds, int red, int green, int blue);
Action blink(float seconds, int times);

/// A cubic curve from where the node stands; `bezierBy` counts its points from there.
Action bezierTo(float seconds, Point control1, Point control2, Point end);
Action bezierBy(float seconds, Point control1, Point control2, Point end);
/// A cardinal spline through the points; tension 0 is round, 1 is straight.
Action splineTo(float seconds, std::vector<Point> points, float tension);
Action splineBy(float seconds, std::vector<Point> points, float tension);

/// Hands `apply` the values from `from` to `to`.
Action tween(float seconds, float from, float to, std::function<void(float)> apply);
/// Shows the frames one after another on a sprite.
Action animate(std::vector<SpriteFrame> frames, float secondsPerFrame);

Action delay(float seconds);
Action show();
Action hide();
Action place(Point position);
Action call(std::function<void()> callback);
Action removeSelf();

Action sequence(std::vector<Action> actions);
Action spawn(std::vector<Action> actions);
template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
template <class... More>
Action spawn(Action first, More... more) {
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}
Action repeat(Action action, int times);
Action repeatForever(Action action);

Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);
Action easeExponentialIn(Action action);
Action easeExponentialOut(Action action);
Action easeExponentialInOut(Action action);
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBackInOut(Action action);
Action easeSineInOut(Action action);

}  // namespace act
}  // namespace engine
