#pragma once

#include "desktop/device/GlGraphics.h"
#include "desktop/device/Sdl.h"

namespace desktop {

/// The window and its GL context. While it lives, it is the engine's means of drawing pictures and text.
/// The game lays its screens out once, so a resized window scales the view and keeps its shape.
class Window {
public:
    /// Null, with the reason in `error`, when there is no display or no OpenGL ES 2.
    static std::unique_ptr<Window> open(int width, int height, bool headless, std::string& error);
    ~Window();

    /// Draws the running scene and shows it.
    void present();
    engine::Image screenshot();

    /// The two halves of `present`, apart for the benchmark: the running scene's batches, and drawing them to the
    /// end. The same batches may be drawn again.
    const engine::DrawList& collect();
    void replay(const engine::DrawList& list);

    /// Between window pixels from the top left and world points.
    engine::Point toWorld(engine::Point pixel) const;
    engine::Point toPixel(engine::Point world) const;

private:
    void draw();
    Viewport viewport() const;

    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<void, SDL_GL_DeleteContext> context_;
    std::shared_ptr<GlGraphics> graphics_;
};

}  // namespace desktop
