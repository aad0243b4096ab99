#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Layer.h"

namespace engine {

/// What the game tells the engine about itself. Constructing one makes it the current application.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* current();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

/// Raised once the application is back in the foreground, after the application has been told.
inline constexpr char kEventComeToForeground[] = "event_come_to_foreground";
/// The host's notice that the application is back from the background.
void comeToForeground();

/// Runs the frames and holds the scene.
class Director {
public:
    /// The scene takes the place of the running one at the end of this frame's updates. The old one is cleaned up.
    void replaceScene(Scene* scene) { nextScene_ = scene; }
    Scene* getRunningScene() const { return scene_; }
    /// The scene that is about to run, else the running one.
    Scene* getLatestScene() const { return nextScene_ ? nextScene_ : scene_; }

    void setTitle(std::string_view title) { title_ = title; }
    const std::string& getTitle() const { return title_; }
    /// The view in pixels, set by the host before launch.
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    Size getFrameSize() const { return frameSize_; }
    /// The design resolution with the no-border policy: it fills the view, and what does not fit is cut off.
    void setDesignSize(Size points) { designSize_ = points; }
    /// The part of the design resolution that is seen. World points count from its bottom left corner.
    Size getVisibleSize() const;
    float getPixelsPerPoint() const;
    /// Pixels per inch of the screen, set by the host when it knows them.
    void setScreenDpi(float dpi) { dpi_ = dpi; }
    float getScreenDpi() const { return dpi_; }

    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    /// While the animation is stopped, frames do nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    /// Asks the host to leave its main loop.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// One frame without the drawing: answers, actions, updates, timers, the scene change, and freeing.
    void step(float seconds);
    /// Walks the scene into batches.
    const DrawList& render();
    /// Drops the scene and the caches: at exit, and between tests.
    void reset();

private:
    void changeScene();

    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    Canvas canvas_;
    std::string title_;
    Size frameSize_{960, 640};
    Size designSize_;
    float dpi_ = 160;
    double interval_ = 1.0 / 60;
    bool animating_ = true;
    bool ended_ = false;
};

Director& director();
inline Size visibleSize() { return director().getVisibleSize(); }

}  // namespace engine
