#pragma once

#include <functional>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Node;

/// One finger, in world points. A value: keep a copy or its id.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;

    Point delta() const { return location - previousLocation; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The device's back key.
inline constexpr int kBackKey = 8;

/// Is offered each finger that comes down, wherever it lands and even while its node is hidden. When `began` answers
/// true it follows that finger, and while `swallows` is set the listeners behind it do not see the finger.
/// Made by `Node::addTouchListener` or `addTouchListener`; keep it in a `Ref` or a `Weak`.
class TouchListener : public Object {
public:
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallows = false;  // may be set within `began`
    bool enabled = true;

    /// Ends the listener; safe within its own callbacks.
    void remove() { removed_ = true; }

private:
    friend class InputDispatcher;

    Weak<const Owner> owner_;
    const Node* node_ = nullptr;  // null with a fixed priority
    int priority_ = 0;
    bool removed_ = false;
};

/// A listener at a fixed priority: below 0 it comes before every node's listener, above 0 after them.
TouchListener* addTouchListener(const Owner& owner, int priority);

}  // namespace engine
