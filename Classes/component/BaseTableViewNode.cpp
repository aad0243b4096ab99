/*
 * Tells a tap on part of a cell from a drag that scrolls its table. The began handler accepts the
 * touch and scales the visual, the moved handler marks a drag, and the ended handler runs the
 * callback if no drag was marked.
 */
#include "component/BaseTableViewNode.h"

#include "component/CommonTools.h"
#include "data/Tools.h"

namespace {
constexpr float kDragDistance = 15;
constexpr float kPressSeconds = 0.05f;

void rest(Node* visual) {
    if (!visual) return;
    // A short press can end before its scaling does, and an action left running would change the
    // scale again.
    visual->stopAllActions();
    visual->setScale(1);
}
}  // namespace

void BaseTableViewNode::setAll(ScrollView* tableView, Node* node, Node* visual, std::function<void()> callback,
                               float pressScale, bool swallow) {
    // The listener belongs to `node`, which may outlive the other objects, so its handlers hold
    // them weakly and test them before use.
    const Weak<BaseTableViewNode> self = this;
    const Weak<ScrollView> table = tableView;
    const Weak<Node> pressed = visual;
    const auto awake = [self] { return self && !Tools::getInstance()->isInBackground; };

    node->removeTouchListeners();
    auto* listener = node->addTouchListener();
    listener->swallows = swallow;
    listener->began = [=](const Touch& touch) {
        if (!awake() || !self->clickable || !node->isShown() || !CommonTools::testRect(touch, node)) return false;
        logLine("listener->onToucheBegan---------------------------");
        self->moved = false;
        if (table && !table->clipRect().contains(table->convertToNodeSpace(touch.location))) return false;
        if (pressed) {
            pressed->stopAllActions();
            pressed->runAction(act::scaleTo(kPressSeconds, pressScale));
        }
        return true;
    };
    listener->moved = [=](const Touch& touch) {
        // Once marked, a touch stays a drag even if the finger comes back.
        if (!awake() || self->moved || touch.location.distanceTo(touch.startLocation) <= kDragDistance) return;
        if (pressed) pressed->setScale(1);
        self->moved = true;
    };
    listener->ended = [=](const Touch& touch) {
        if (!awake()) return;
        rest(pressed);
        if (!self->moved && callback && CommonTools::testRect(touch, node)) callback();
    };
    listener->cancelled = [=](const Touch&) {
        if (awake()) rest(pressed);
    };
}
