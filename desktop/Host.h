#pragma once

#include "desktop/Activity.h"
#include "desktop/GameClock.h"
#include "desktop/Options.h"
#include "desktop/Pointer.h"
#include "desktop/device/CurlHttp.h"
#include "desktop/device/Window.h"
#include "server/LocalServer.h"

namespace desktop {

/// The running program: the window, the local server and the game, driven frame by frame.
class Host {
public:
    /// Launches the game. Null, with the reason in `error`, when it cannot be.
    static std::unique_ptr<Host> start(const Options& options, std::string& error);

    /// Runs one frame and answers the game time that it took.
    double frame();
    bool hasEnded() const;
    void handle(const SDL_Event& event);

    Window& window() { return *window_; }
    GameClock& clock() { return *clock_; }
    /// Null when the game plays on another server.
    server::LocalServer* localServer() { return server_.get(); }

private:
    bool openFolders(const Options& options, std::string& error);
    bool startServer(const Options& options, std::string& error);
    void setMinimised(bool minimised);
    double simulateFrame();
    double waitForFrame();

    std::shared_ptr<GameClock> clock_;
    std::shared_ptr<CurlHttp> http_;
    std::unique_ptr<server::LocalServer> server_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Pointer> pointer_;
    std::unique_ptr<Activity> activity_;
    std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
    bool headless_ = false;
    bool minimised_ = false;
};

}  // namespace desktop
