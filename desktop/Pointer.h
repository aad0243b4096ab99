#pragma once

#include <SDL.h>

#include "engine/input/Touch.h"

namespace desktop {

class Window;

/// Turns the mouse into a finger, the wheel into a pinch at the pointer, and keys into text and the back key.
class Pointer {
public:
    explicit Pointer(const Window& window) : window_(window) {}
    void handle(const SDL_Event& event);

private:
    void moveFinger(engine::TouchPhase phase, int x, int y);
    void pinch(int notches);
    static void pressKey(const SDL_KeyboardEvent& key);

    const Window& window_;
    engine::Point pixel_;
    bool down_ = false;
};

}  // namespace desktop
