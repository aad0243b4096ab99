/*
 * Starts the parts of the program in the order they depend on each other, then runs them one frame
 * at a time. A frame passes on the waiting SDL events, finds out how much time to play, steps the
 * director by it and presents the window. That time is either simulated, and then the same on
 * every run, or measured from the steady clock.
 */
#include "desktop/Host.h"

#include <thread>

#include "app/NativeEntry.h"
#include "data/SettingKeys.h"
#include "desktop/device/SdlSpeaker.h"
#include "engine/Engine.h"
#include "engine/input/InputDispatcher.h"

namespace desktop {
namespace {

using engine::director;
using namespace std::chrono_literals;

constexpr double kLongestFrame = 0.25;  // after a stall, animations go on from where they were
constexpr unsigned kScriptSeed = 1;     // with simulated time a played script meets the same orders and guests

// For a program at /opt/game/bin/app this is /opt/game/content. If the link can't be read, the
// path is empty and the result is the relative folder "content".
std::filesystem::path contentFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content";
}

}  // namespace

std::unique_ptr<Host> Host::start(const Options& options, std::string& error) {
    auto host = std::make_unique<Host>();
    host->headless_ = options.headless;
    // Time is simulated only with the built-in server, which simulateFrame relies on when it uses
    // server_ unchecked.
    host->clock_ = std::make_shared<GameClock>(options.headless && options.server.empty());
    // The folders come first, because openFolders opens the settings that startServer writes to.
    if (!host->openFolders(options, error) || !host->startServer(options, error)) return nullptr;
    host->window_ = Window::open(options.width, options.height, options.headless, error);
    if (!host->window_) return nullptr;

    // The device shares ownership of the clock and the transport, and has them before the game
    // launches.
    engine::device().clock = host->clock_;
    engine::device().http = host->http_ = std::make_shared<CurlHttp>();
    if (!options.headless) engine::device().speaker = SdlSpeaker::open();
    if (host->clock_->isSimulated()) engine::seedRandom(1);
    host->pointer_ = std::make_unique<Pointer>(*host->window_);
    // The game's Java calls are answered only once this exists, so it too precedes the launch.
    host->activity_ = std::make_unique<Activity>(options.account, host->localServer());

    startApplication();
    if (engine::Application::current()->applicationDidFinishLaunching()) return host;
    error = "the game did not launch";
    return nullptr;
}

// The result is taken from `error`, so the caller must pass it in empty. The settings are opened
// only when both the home folder and the content are there.
bool Host::openFolders(const Options& options, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(options.home, failure);
    engine::files::setFolders(contentFolder().string(), options.home.string());
    if (failure) {
        error = engine::format("cannot make %s: %s", options.home.string(), failure.message());
    } else if (!engine::files::exists("GameConfig.txt")) {
        error = engine::format("the content is not in %s; ./run.sh builds it", contentFolder().string());
    } else {
        engine::settings().open(engine::files::writablePath("settings.json"));
    }
    return error.empty();
}

bool Host::startServer(const Options& options, std::string& error) {
    // With the built-in server, the game is pointed at the address that server listens on, and so
    // connects to it as it would to a remote one.
    engine::settings().setString(settingKeys::kServerHost, options.server.empty() ? options.listen : options.server);
    if (!options.server.empty()) return true;
    // Under simulated time the server gets no thread of its own and moves on only when
    // simulateFrame polls it. The nowMs function holds its own share of the clock.
    server_ = server::LocalServer::start(
        {.listen = options.listen,
         .home = options.home,
         .content = contentFolder(),
         .farm = options.farm == "showcase" ? server::FarmKind::Showcase : server::FarmKind::New,
         .level = options.level,
         .crowd = options.crowd,
         .nowMs = [clock = clock_] { return clock->nowMs(); },
         .seed = clock_->isSimulated() ? kScriptSeed : 0,
         .ownThread = !clock_->isSimulated()},
        error);
    return server_ != nullptr;
}

double Host::frame() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    const double seconds = clock_->isSimulated() ? simulateFrame() : waitForFrame();
    director().step(static_cast<float>(seconds));
    // A headless or minimised game still steps; only the presenting is skipped.
    if (!headless_ && !minimised_) window_->present();
    return seconds;
}

// Simulated time stands still while other threads work, so that a slow machine plays the same game as a fast one.
double Host::simulateFrame() {
    server_->poll();
    std::this_thread::sleep_for(100us);  // the game's receive thread takes what the server sent
    const bool waiting = engine::textures().isLoading() || http_->isBusy();
    if (waiting) std::this_thread::sleep_for(2ms);
    // While something loads, the director is stepped by 0 seconds: frames go on, but neither the
    // clock nor the animations advance.
    const double seconds = waiting ? 0 : director().getAnimationInterval();
    clock_->advance(seconds);
    return seconds;
}

// Waits from the start of the last frame, so the work done since then counts towards the interval.
// At an interval of 16.7 ms, after 10 ms of work, it sleeps about 5.7 ms.
double Host::waitForFrame() {
    using Seconds = std::chrono::duration<double>;
    // A little short of the interval, so that the display's own beat sets the pace where it has one.
    std::this_thread::sleep_until(lastFrame_ + Seconds(director().getAnimationInterval()) - 1ms);
    const auto now = std::chrono::steady_clock::now();
    // Stores the new start and measures from the old one. A stall of 3 seconds counts as 0.25.
    return std::min(Seconds(now - std::exchange(lastFrame_, now)).count(), kLongestFrame);
}

bool Host::hasEnded() const { return director().hasEnded(); }

void Host::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        director().end();
    } else if (event.type != SDL_WINDOWEVENT) {
        pointer_->handle(event);
    } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        setMinimised(true);
    } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        setMinimised(false);
    }
}

void Host::setMinimised(bool minimised) {
    // A repeated event changes nothing, so a window that is maximised without having been
    // minimised doesn't call gameStart again.
    if (std::exchange(minimised_, minimised) == minimised) return;
    // The release of a finger held down now might never arrive.
    engine::input().cancelAllTouches();
    auto* game = PublisherSDKJni::getPublisherSDKJniClass();
    minimised ? game->gameStop() : game->gameStart();
}

}  // namespace desktop
