/*
 * Runs a frame and swaps scenes between frames. A scene given to `replaceScene` only waits in
 * `nextScene_`; `step` puts it on stage after the polls, actions and timers, so code that asks for
 * a change still finishes in the old scene. `render` then walks the running scene into the canvas.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/actions/ActionRunner.h"
#include "engine/core/EventBus.h"
#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"
#include "engine/device/Settings.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

Application* currentApplication = nullptr;

}  // namespace

Application::Application() { currentApplication = this; }

Application::~Application() {
    // An older application that dies later leaves its successor current.
    if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::current() { return currentApplication; }

void comeToForeground() {
    if (Application* application = Application::current()) application->applicationWillEnterForeground();
    customEvents().dispatch(kEventComeToForeground);
}

Director& director() { return immortal<Director>(); }

float Director::getPixelsPerPoint() const {
    if (Rect({}, designSize_).empty()) return 1;
    // The larger ratio fills the view. A 960 x 640 view over a 480 x 270 design gives max(2, 2.37)
    // = 2.37, so about 405 x 270 points are seen.
    return std::max(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
}

Size Director::getVisibleSize() const {
    return {frameSize_.width / getPixelsPerPoint(), frameSize_.height / getPixelsPerPoint()};
}

void Director::step(float seconds) {
    if (animating_) {
        if (device().http) device().http->poll();
        textures().poll();
        actionRunner().step(seconds);
        scheduler().step(seconds);
        changeScene();
    }
    input().sweep();
    Object::collect();
    settings().flush();
}

void Director::changeScene() {
    // Emptied first, so a scene requested from within `onExit` or `onEnter` is kept for the next
    // change.
    const Ref<Scene> next = std::exchange(nextScene_, nullptr);
    if (!next || next == scene_) return;
    input().cancelAllTouches();
    if (scene_) {
        scene_->onExit();
        scene_->cleanup();
    }
    scene_ = next;
    scene_->onEnter();
}

const DrawList& Director::render() {
    canvas_.begin(getVisibleSize());
    if (scene_) scene_->visit(canvas_, {}, {});
    return canvas_.finish();
}

void Director::reset() {
    // An empty scene takes over so that the old one gets its `onExit` and `cleanup` before the
    // members are overwritten.
    replaceScene(Scene::create());
    changeScene();
    *this = {};
    spriteFrames().clear();
    textures().clear();
    glyphs().clear();
    Object::collect();
    settings().flush();
}

}  // namespace engine
