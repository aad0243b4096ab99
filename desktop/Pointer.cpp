/*
 * Translates SDL events into touches, text edits and the back key. The mouse is one finger with
 * its own id, and the last pixel it touched or passed is remembered, since that is where a turn of
 * the wheel centres its pinch. A pinch is played whole within one event.
 */
#include "desktop/Pointer.h"

#include "desktop/device/Window.h"
#include "engine/input/InputDispatcher.h"
#include "engine/widgets/EditBox.h"

namespace desktop {
namespace {

using engine::EditBox;
using engine::TouchPhase;

// Separate ids keep the pinch from being taken for the mouse's finger.
enum Finger { kMouse, kPinchLeft, kPinchRight };

constexpr float kPinchReach = 30;
constexpr float kZoomPerNotch = 1.1f;

}  // namespace

void Pointer::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            down_ = event.type == SDL_MOUSEBUTTONDOWN;
            moveFinger(down_ ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
            break;
        // Sent even with no button held, which also keeps pixel_ current for the wheel.
        case SDL_MOUSEMOTION: moveFinger(TouchPhase::Moved, event.motion.x, event.motion.y); break;
        case SDL_MOUSEWHEEL: pinch(event.wheel.y); break;
        case SDL_KEYDOWN: pressKey(event.key); break;
        case SDL_TEXTINPUT:
            if (EditBox* box = EditBox::focused()) box->insertText(event.text.text);
            break;
        default: break;
    }
}

void Pointer::moveFinger(TouchPhase phase, int x, int y) {
    pixel_ = {x, y};
    engine::input().touch(phase, kMouse, window_.toWorld(pixel_));
}

// The two fingers are cancelled, not lifted, so that nothing under them takes the pinch for a tap.
void Pointer::pinch(int notches) {
    // No pinch starts during a drag, which would put three fingers down at once.
    if (down_ || notches == 0) return;
    const engine::Point center = window_.toWorld(pixel_);
    const auto bothFingers = [&](TouchPhase phase, float reach) {
        engine::input().touch(phase, kPinchLeft, center - engine::Point(reach, 0));
        engine::input().touch(phase, kPinchRight, center + engine::Point(reach, 0));
    };
    // Two notches forward move each finger from 30 to 30 * 1.1 * 1.1 = 36.3 from the centre; one
    // notch back moves it to about 27.3.
    const float reach = kPinchReach * std::pow(kZoomPerNotch, static_cast<float>(notches));
    bothFingers(TouchPhase::Began, kPinchReach);
    bothFingers(TouchPhase::Moved, reach);
    bothFingers(TouchPhase::Cancelled, reach);
}

void Pointer::pressKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    // Holding Escape goes back only once, whereas a held Backspace goes on deleting.
    if (code == SDLK_ESCAPE && !key.repeat) return engine::input().releaseKey(engine::kBackKey);
    EditBox* box = EditBox::focused();
    if (box && code == SDLK_BACKSPACE) box->deleteBackward();
    if (box && (code == SDLK_RETURN || code == SDLK_KP_ENTER)) box->endEditing();
}

}  // namespace desktop
