/*
 * Opens the window with its OpenGL ES 2 context, installs the engine's graphics, pictures and
 * fonts, and draws the director's scene. Each draw first works out the viewport from the window's
 * present size, so a resize needs no further step here. The conversions between pixels and world
 * points use the same viewport, which keeps the pointer in step with the picture.
 */
#include "desktop/device/Window.h"

#include <GLES2/gl2.h>

#include "desktop/device/SdlFonts.h"
#include "desktop/device/SdlPictures.h"
#include "engine/scene/Director.h"

namespace desktop {

using engine::director;
using engine::Point;

std::unique_ptr<Window> Window::open(int width, int height, bool headless, std::string& error) {
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Made before SDL starts, so that the early returns below run the destructor and shut down
    // what was begun.
    auto self = std::make_unique<Window>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (!headless && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
            error = "there is no display to open a window on (--headless needs none)";
            return nullptr;
        }
        // These attributes act on windows and contexts made later, so they must be set before
        // SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto size : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
            SDL_GL_SetAttribute(size, 8);
        self->window_.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    }
    if (self->window_) self->context_.reset(SDL_GL_CreateContext(self->window_.get()));
    if (!self->context_) {
        error = std::string("cannot open a window with OpenGL ES 2: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(headless ? 0 : 1);
    engine::device().graphics = self->graphics_ = std::make_shared<GlGraphics>();
    engine::device().pictures = std::make_shared<SdlPictures>();
    engine::device().fonts = std::make_shared<SdlFonts>();
    director().setFrameSize({width, height});
    if (float dpi = 0; !headless && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        director().setScreenDpi(dpi);
    }
    return self;
}

Window::~Window() {
    // The scene and the device's objects go first, while the context and SDL still exist; the
    // context goes before its window.
    director().reset();
    engine::device() = {};
    context_.reset();
    window_.reset();
    SDL_Quit();
}

Viewport Window::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const engine::Size view = engine::visibleSize();
    // The smaller ratio shows the whole view and leaves bars on the other axis. A view of 800 x
    // 400 in a window of 1000 x 600 takes min(1.25, 1.5) = 1.25 and becomes 1000 x 500, with bars
    // of 50 above and below.
    const engine::Size fitted = view * std::min(width / view.width, height / view.height);
    const auto fittedWidth = static_cast<int>(std::lround(fitted.width));
    const auto fittedHeight = static_cast<int>(std::lround(fitted.height));
    return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

void Window::draw() {
    graphics_->setViewport(viewport());
    graphics_->draw(director().render());
}

void Window::present() {
    if (director().getTitle() != SDL_GetWindowTitle(window_.get()))
        SDL_SetWindowTitle(window_.get(), director().getTitle().c_str());
    draw();
    SDL_GL_SwapWindow(window_.get());
}

const engine::DrawList& Window::collect() { return director().render(); }

void Window::replay(const engine::DrawList& list) {
    graphics_->setViewport(viewport());
    graphics_->draw(list);
    glFinish();
}

engine::Image Window::screenshot() {
    // Drawn afresh, because the back buffer's content is undefined after a swap.
    draw();
    return graphics_->readPixels();
}

Point Window::toWorld(Point pixel) const {
    const Viewport view = viewport();
    // Pixels count down from the top, world points up from the bottom. In the window of 1000 x 600
    // above, pixel y 50 gives (50 + 500 - 50) * 400 / 500 = 400, the top of the view.
    return Point(pixel.x - view.x, view.y + view.height - pixel.y) * (engine::visibleSize().height / view.height);
}

Point Window::toPixel(Point world) const {
    const Viewport view = viewport();
    const Point scaled = world * (view.height / engine::visibleSize().height);
    return {view.x + scaled.x, view.y + view.height - scaled.y};
}

}  // namespace desktop
