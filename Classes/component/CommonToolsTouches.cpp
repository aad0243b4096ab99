/*
 * Attaches touch handling to nodes: a shield over an area, a callback told the phase of each
 * touch, and a click with a press animation. Each helper adds a listener whose lambdas keep the
 * raw node pointer. `touchCallBack` and `onClick2` first drop the node's earlier listeners, so a
 * second call replaces the first, while `zheDang` adds to what is there.
 */
#include "component/CommonTools.h"

namespace {
constexpr float kPressSeconds = 0.05f;

bool hits(const Touch& touch, const Node* node) {
    return node->isShown() && CommonTools::testRect(touch, node) && !node->isClippedAt(touch.location);
}

void scaleTo(Node* visual, float scale) {
    if (!visual) return;
    // Ends a press scaling that is still running, so that two do not compete; other actions on the
    // visual end too.
    visual->stopAllActions();
    visual->runAction(act::scaleTo(kPressSeconds, scale));
}
}  // namespace

bool CommonTools::testRect(const Touch& touch, const Node* node) { return node->containsWorldPoint(touch.location); }

void CommonTools::zheDang(Node* node) {
    auto* listener = node->addTouchListener();
    listener->swallows = true;
    listener->began = [node](const Touch& touch) { return hits(touch, node); };
}

void CommonTools::touchCallBack(Node* node, TouchCallback callback) {
    node->removeTouchListeners();
    auto* listener = node->addTouchListener();
    listener->began = [=](const Touch& touch) {
        if (!node->isShown()) return false;
        const bool inside = testRect(touch, node);
        // The callback also hears of touches outside the node, and its result decides for this one
        // touch whether it is swallowed.
        listener->swallows = callback(touch, node, inside ? Phase::BeganInside : Phase::BeganOutside);
        return inside;
    };
    listener->moved = [=](const Touch& touch) { callback(touch, node, Phase::Moved); };
    listener->ended = [=](const Touch& touch) { callback(touch, node, Phase::Ended); };
    listener->cancelled = [=](const Touch& touch) { callback(touch, node, Phase::Cancelled); };
}

void CommonTools::onClick2(Node* node, Node* visual, engine::OptionalArgument<Node*> callback, bool swallow,
                           float pressScale) {
    // Held weakly, as the visual may go before the touch ends; the handlers that scale it check
    // for null.
    const Weak<Node> watched = visual;
    node->removeTouchListeners();
    auto* listener = node->addTouchListener();
    listener->swallows = swallow;
    listener->began = [=](const Touch& touch) {
        if (!hits(touch, node)) return false;
        if (pressScale != 1) scaleTo(watched, pressScale);
        return true;
    };
    listener->ended = [=](const Touch& touch) {
        scaleTo(watched, 1);
        // Lifting the finger outside the node drops the click, but the visual has been scaled back
        // by then.
        if (callback && testRect(touch, node)) callback(watched);
    };
    listener->cancelled = [=](const Touch&) {
        if (!watched) return;
        watched->stopAllActions();
        watched->setScale(1);
    };
}
