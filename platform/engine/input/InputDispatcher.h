#pragma once

#include <map>

#include "engine/input/Touch.h"

namespace engine {

/// Where the host hands in fingers, keys and typed text.
class InputDispatcher {
public:
    /// `location` is in world points.
    void touch(TouchPhase phase, int finger, Point location);
    void cancelAllTouches();
    void releaseKey(int keyCode);

    // For `Node` and `addTouchListener`
    TouchListener* addListener(const Owner& owner, const Node* node, int priority);
    void removeListenersOf(const Node& node);
    void setKeyListener(Node& node, std::function<void(int)> released);
    /// Forgets the listeners that have ended; the director calls it every frame.
    void sweep();

private:
    struct KeyListener {
        Weak<Node> node;
        std::function<void(int)> released;
    };
    static bool isLive(const TouchListener& listener);
    std::vector<TouchListener*> listenersInOrder() const;
    void begin(const Touch& touch);
    void follow(TouchPhase phase, const Touch& touch);

    std::vector<Ref<TouchListener>> listeners_;
    std::vector<KeyListener> keyListeners_;
    std::map<int, Touch> fingers_;
    std::map<int, std::vector<Ref<TouchListener>>> followers_;  // by finger, in the order that they took it
};

InputDispatcher& input();

}  // namespace engine
