/*
 * Routes the host's fingers and keys to listeners. `touch` keeps the state of each finger that is
 * down. `begin` offers a new finger to the live listeners in order and records those that take it,
 * and `follow` sends later phases to those alone. Ended listeners are only marked, and `isLive`
 * skips them until `sweep` erases them.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"
#include "engine/widgets/EditBox.h"

namespace engine {

InputDispatcher& input() { return immortal<InputDispatcher>(); }

TouchListener* addTouchListener(const Owner& owner, int priority) {
    return input().addListener(owner, nullptr, priority);
}

TouchListener* InputDispatcher::addListener(const Owner& owner, const Node* node, int priority) {
    auto* listener = construct<TouchListener>();
    listener->owner_ = &owner;
    listener->node_ = node;
    listener->priority_ = priority;
    listeners_.emplace_back(listener);
    return listener;
}

// Marks instead of erasing, so a callback may cause this while listeners are being called.
void InputDispatcher::removeListenersOf(const Node& node) {
    for (TouchListener* listener : listeners_) {
        if (listener->node_ == &node) listener->remove();
    }
}

// A node has at most one key listener: a new one replaces it, and an empty function just removes
// it.
void InputDispatcher::setKeyListener(Node& node, std::function<void(int)> released) {
    std::erase_if(keyListeners_, [&](const KeyListener& one) { return one.node == &node; });
    if (released) keyListeners_.push_back({&node, std::move(released)});
}

void InputDispatcher::sweep() {
    std::erase_if(listeners_, [](const auto& listener) { return listener->removed_ || !listener->owner_; });
    std::erase_if(keyListeners_, [](const KeyListener& listener) { return !listener.node; });
}

// `owner_` is tested before `node_` is followed, as `node_` is a plain pointer that cannot tell
// whether its node still exists.
bool InputDispatcher::isLive(const TouchListener& listener) {
    return !listener.removed_ && listener.owner_ && (!listener.node_ || listener.node_->isRunning());
}

std::vector<TouchListener*> InputDispatcher::listenersInOrder() const {
    // A node's place in the drawing order is the path of (z order, arrival) from the root. It ends in (0, 0),
    // which lies after the children behind the node and before those in front.
    using Path = std::vector<std::pair<int, uint64_t>>;
    std::vector<std::pair<TouchListener*, Path>> placed;
    for (TouchListener* listener : listeners_) {
        if (!isLive(*listener) || !listener->enabled) continue;
        Path path{{0, 0}};
        for (const Node* node = listener->node_; node; node = node->parent_)
            path.emplace_back(node->zOrder_, node->arrival_);
        // Reversed to run from the root, so the outermost difference decides. The larger path is
        // asked first: a child at z order 1, then its parent, then a child at -1.
        placed.emplace_back(listener, Path(path.rbegin(), path.rend()));
    }
    std::ranges::stable_sort(placed, [](const auto& a, const auto& b) {
        return a.first->priority_ != b.first->priority_ ? a.first->priority_ < b.first->priority_ : a.second > b.second;
    });
    std::vector<TouchListener*> order;
    for (const auto& [listener, path] : placed) order.push_back(listener);
    return order;
}

void InputDispatcher::touch(TouchPhase phase, int finger, Point location) {
    const auto down = fingers_.find(finger);
    if (phase == TouchPhase::Began) {
        // A second `Began` without an end first cancels the old touch, so its followers are not
        // left waiting.
        if (down != fingers_.end()) touch(TouchPhase::Cancelled, finger, down->second.location);
        // `begin` gets a copy, as a callback may cancel all touches and so erase the entry in
        // `fingers_`.
        return begin(Touch(fingers_[finger] = {finger, location, location, location}));
    }
    if (down == fingers_.end()) return;
    // Moving from (10, 10) to (14, 10) makes `delta()` (4, 0); `startLocation` stays as it was.
    down->second.previousLocation = std::exchange(down->second.location, location);
    follow(phase, Touch(down->second));
}

void InputDispatcher::begin(const Touch& touch) {
    if (EditBox* box = EditBox::focused(); box && !box->containsWorldPoint(touch.location)) box->endEditing();
    for (TouchListener* listener : listenersInOrder()) {
        // Callbacks are called through a copy, as one may assign a new one to its own listener.
        if (!isLive(*listener) || !listener->began || !std::function(listener->began)(touch)) continue;
        followers_[touch.id].emplace_back(listener);
        // Reached only by a listener that took the finger; one that refuses it lets it pass,
        // whatever `swallows` says.
        if (listener->swallows) return;
    }
}

void InputDispatcher::follow(TouchPhase phase, const Touch& touch) {
    // The copied references keep the listeners alive and the loop valid while callbacks change
    // `followers_`.
    const auto followers = followers_[touch.id];
    // The finger is forgotten before the callbacks run, so one that cancels all touches does not
    // end it twice.
    if (phase != TouchPhase::Moved) {
        fingers_.erase(touch.id);
        followers_.erase(touch.id);
    }
    for (const TouchListener* listener : followers) {
        const auto callback = phase == TouchPhase::Moved   ? listener->moved
                              : phase == TouchPhase::Ended ? listener->ended
                                                           : listener->cancelled;
        // `enabled` is not asked here: a listener disabled in mid-touch still hears how its finger
        // ends.
        if (isLive(*listener) && callback) callback(touch);
    }
}

void InputDispatcher::cancelAllTouches() {
    // Walks a copy, since each cancel erases its finger from `fingers_`.
    for (const auto& [finger, down] : std::map(fingers_)) touch(TouchPhase::Cancelled, finger, down.location);
}

void InputDispatcher::releaseKey(int keyCode) {
    // While a box is being edited, the back key only ends the editing and reaches no node.
    if (EditBox* box = EditBox::focused(); box && keyCode == kBackKey) return box->endEditing();
    for (const KeyListener& listener : std::vector(keyListeners_)) {
        if (listener.node && listener.node->isRunning()) listener.released(keyCode);
    }
}

}  // namespace engine
