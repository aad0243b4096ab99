// The actions that change one thing about a node.

#include <algorithm>

#include "engine/scene/ProgressTimer.h"

namespace engine::act {
namespace {

/// Takes the fraction of the action that is done. An easing may carry it beyond 0 and 1.
using Apply = std::function<void(float)>;

Action overTime(float seconds, std::function<Apply(Node&)> begin, std::function<Action()> reverse = {}) {
    const double duration = std::max(seconds, 0.f);
    const auto start = [duration, begin = std::move(begin)](const Action::Context& context) -> Action::Step {
        return [duration, apply = begin(context.node)](double time) {
            apply(duration > 0 ? static_cast<float>(time / duration) : 1);
        };
    };
    return {duration, start, std::move(reverse)};
}

Action atOnce(std::function<void(Node&)> change, std::function<Action()> reverse = {}) {
    const auto begin = [change = std::move(change)](Node& node) { return [change, &node](float) { change(node); }; };
    return overTime(0, begin, std::move(reverse));
}

template <class T>
T mix(T from, T to, float fraction) {
    return from * (1 - fraction) + to * fraction;
}

int mixChannel(int from, int to, float fraction) {
    return std::clamp(static_cast<int>(std::lround(mix<double>(from, to, fraction))), 0, 255);
}

/// Moves by the steps of a path that starts at (0, 0), so that several such moves add up.
Action moveAlong(float seconds, std::function<Point(float)> path, std::function<Action()> reverse) {
    const auto begin = [path = std::move(path)](Node& node) {
        return [path, &node, origin = node.getPosition(), last = node.getPosition()](float fraction) mutable {
            origin += node.getPosition() - last;
            node.setPosition(last = origin + path(fraction));
        };
    };
    return overTime(seconds, begin, std::move(reverse));
}

Point onBezier(Point from, Point control1, Point control2, Point to, float t) {
    const float u = 1 - t;
    return from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + to * (t * t * t);
}

Point onSpline(const std::vector<Point>& points, float tension, float fraction) {
    if (points.empty()) return {};
    const int last = static_cast<int>(points.size()) - 1;
    const float along = std::clamp(fraction, 0.f, 1.f) * last;
    const int i = static_cast<int>(along);
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    const float reach = (1 - tension) / 6;
    return onBezier(at(i), at(i) + (at(i + 1) - at(i - 1)) * reach, at(i + 1) - (at(i + 2) - at(i)) * reach, at(i + 1),
                    along - i);
}

Apply scaling(Node& node, Point to) {
    return [&node, to, from = Point(node.getScaleX(), node.getScaleY())](float fraction) {
        const Point scale = mix(from, to, fraction);
        node.setScale(scale.x, scale.y);
    };
}

Apply turning(Node& node, float degrees) {
    return [&node, degrees, from = Point(node.getRotation(), node.getRotationSkewY())](float fraction) {
        node.setRotationSkewX(from.x + degrees * fraction);
        node.setRotationSkewY(from.y + degrees * fraction);
    };
}

Apply tinting(Node& node, int red, int green, int blue) {
    return [=, &node, from = node.getColor()](float f) {
        node.setColor({mixChannel(from.r, red, f), mixChannel(from.g, green, f), mixChannel(from.b, blue, f)});
    };
}

Action withReverse(Action action, std::function<Action()> reverse) {
    action.makeReverse = std::move(reverse);
    return action;
}

}  // namespace

Action moveTo(float seconds, Point position) {
    return overTime(seconds, [=](Node& node) {
        return [=, &node, from = node.getPosition()](float f) { node.setPosition(mix(from, position, f)); };
    });
}

Action moveBy(float seconds, Point distance) {
    return moveAlong(
        seconds, [=](float f) { return distance * f; }, [=] { return moveBy(seconds, -distance); });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return overTime(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) { return scaleBy(seconds, factor, factor); }

Action scaleBy(float seconds, float x, float y) {
    const auto begin = [=](Node& node) { return scaling(node, {node.getScaleX() * x, node.getScaleY() * y}); };
    return overTime(seconds, begin, [=] { return scaleBy(seconds, 1 / x, 1 / y); });
}

Action rotateTo(float seconds, float degrees) {
    return overTime(seconds, [=](Node& node) {
        // Of a far target one whole turn is saved and no more, so that a card can spin to 1035 degrees.
        float turn = degrees - std::fmod(node.getRotation(), 360.f);
        if (std::abs(turn) > 180) turn -= std::copysign(360.f, turn);
        return turning(node, turn);
    });
}

Action rotateBy(float seconds, float degrees) {
    return overTime(
        seconds, [=](Node& node) { return turning(node, degrees); }, [=] { return rotateBy(seconds, -degrees); });
}

Action skewTo(float seconds, float degreesX, float degreesY) {
    return overTime(seconds, [to = Point(degreesX, degreesY)](Node& node) {
        return [&node, to, from = node.getSkew()](float f) { node.setSkew(mix(from, to, f)); };
    });
}

Action fadeTo(float seconds, int opacity) {
    return overTime(seconds, [=](Node& node) {
        return [=, &node, from = node.getOpacity()](float f) { node.setOpacity(mixChannel(from, opacity, f)); };
    });
}

Action fadeIn(float seconds) {
    return withReverse(fadeTo(seconds, 255), [=] { return fadeOut(seconds); });
}

Action fadeOut(float seconds) {
    return withReverse(fadeTo(seconds, 0), [=] { return fadeIn(seconds); });
}

Action tintTo(float seconds, Color color) {
    return overTime(seconds, [=](Node& node) { return tinting(node, color.r, color.g, color.b); });
}

Action tintBy(float seconds, int red, int green, int blue) {
    const auto begin = [=](Node& node) {
        const Color from = node.getColor();
        return tinting(node, from.r + red, from.g + green, from.b + blue);
    };
    return overTime(seconds, begin, [=] { return tintBy(seconds, -red, -green, -blue); });
}

Action blink(float seconds, int times) {
    return overTime(seconds, [=](Node& node) {
        return [=, &node, before = node.isVisible()](float f) {
            node.setVisible(f >= 1 ? before : std::fmod(f * times, 1.f) > 0.5f);
        };
    });
}

Action bezierTo(float seconds, Point control1, Point control2, Point end) {
    return overTime(seconds, [=](Node& node) {
        return [=, &node, from = node.getPosition()](float f) {
            node.setPosition(onBezier(from, control1, control2, end, f));
        };
    });
}

Action bezierBy(float seconds, Point control1, Point control2, Point end) {
    return moveAlong(
        seconds, [=](float f) { return onBezier({}, control1, control2, end, f); },
        [=] { return bezierBy(seconds, control2 - end, control1 - end, -end); });
}

Action splineTo(float seconds, std::vector<Point> points, float tension) {
    const auto begin = [=](Node& node) {
        return [=, &node](float f) { node.setPosition(onSpline(points, tension, f)); };
    };
    return overTime(seconds, begin, [=] { return splineTo(seconds, {points.rbegin(), points.rend()}, tension); });
}

Action splineBy(float seconds, std::vector<Point> points, float tension) {
    const auto reverse = [=] {
        std::vector<Point> back(points.rbegin(), points.rend());
        for (Point& point : back) point -= points.back();
        return splineBy(seconds, back, tension);
    };
    return moveAlong(
        seconds, [=](float f) { return onSpline(points, tension, f); }, reverse);
}

Action tween(float seconds, float from, float to, std::function<void(float)> apply) {
    return overTime(
        seconds, [=](Node&) { return [=](float f) { apply(mix(from, to, f)); }; },
        [=] { return tween(seconds, to, from, apply); });
}

Action animate(std::vector<SpriteFrame> frames, float secondsPerFrame) {
    const int count = static_cast<int>(frames.size());
    const auto begin = [=](Node& node) {
        return [=, sprite = dynamic_cast<Sprite*>(&node)](float f) {
            if (sprite && count > 0)
                sprite->setSpriteFrame(frames[std::clamp(static_cast<int>(f * count), 0, count - 1)]);
        };
    };
    return overTime(count * secondsPerFrame, begin, [=] {
        return animate({frames.rbegin(), frames.rend()}, secondsPerFrame);
    });
}

Action progressTo(float seconds, float percentage) {
    return overTime(seconds, [=](Node& node) {
        auto* timer = dynamic_cast<ProgressTimer*>(&node);
        return [=, from = timer ? timer->getPercentage() : 0](float f) {
            if (timer) timer->setPercentage(mix(from, percentage, f));
        };
    });
}

Action delay(float seconds) {
    return overTime(seconds, [](Node&) { return [](float) {}; });
}

Action show() {
    return atOnce([](Node& node) { node.setVisible(true); }, hide);
}

Action hide() {
    return atOnce([](Node& node) { node.setVisible(false); }, show);
}

Action place(Point position) { return moveTo(0, position); }

Action call(std::function<void()> callback) {
    return atOnce([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action removeSelf() {
    return atOnce([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine::act
