// Prints how fast the game draws a crowded farm and how much memory it takes, as `name value` lines:
//
//   frame_cpu_ms        our own work a frame (update, walk, batching), 99th percentile, panning at the widest zoom
//   frame_over_floor    a whole frame, over a bare GL replay of the same batches in the same run
//   draw_calls          batches a frame
//   growth_4x           our own work a frame at 600 objects, over that at 150
//   panel_open_ms       the slowest panel's first frame, our own work
//   load_ms             launch to the login scene
//   rss_mb              resident memory on the crowded farm
//   relogin_growth_pct  heap growth from the 5th to the 50th login
//
// `--objects N --frames-only` measures one farm's frames alone; the full run starts itself so for the 150.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/HelloWorld.h"
#include "app/MainScene.h"
#include "component/PX_ScrollView.h"
#include "component/PanelManager.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "desktop/Host.h"
#include "desktop/script/ScriptPlayer.h"
#include "engine/Engine.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::director;

constexpr int kObjects = 600, kFewerObjects = 150;
constexpr int kFarmLevel = 30;  // a new farm of this level has few objects of its own, and every feature open
constexpr int kMeasuredFrames = 600;
constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kWidestZoom = 0.6f;
constexpr int kLogins = 50, kFirstCountedLogin = 5;

const char kToTheFarm[] =
    "until iknow 60\ntap-on iknow\nuntil openingComic 60\nwait 14.5\ntap 480 320\nuntil NoticePanel 60\nwait 1\n"
    "tap 947 73\nwait 2\n";
const char kLoginAgain[] =
    "cut-link\nuntil NetworkErrorPanel 60\ntap-on duanwangqueren\nuntil iknow 60\ntap-on iknow\nuntil MainScene 60\n"
    "wait 1\n";

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

double mean(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values) sum += value;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

void print(const char* name, double value) { std::printf("%s %.2f\n", name, value); }

class Bench {
public:
    Bench(desktop::Host& host, std::filesystem::path home) : host_(host), home_(std::move(home)) {}

    void play(const char* script) {
        const std::filesystem::path path = home_ / "bench.txt";
        std::ofstream(path) << script;
        std::string error;
        if (!desktop::ScriptPlayer(host_).play(path.string(), error)) throw std::runtime_error(error);
    }

    // Our own work is the step and the batching; the GL part is drawing the batches to the end.
    struct Frame {
        double ownMs = 0, wholeMs = 0, replayMs = 0;
        size_t batches = 0;
    };

    Frame frame() {
        if (host_.localServer()) host_.localServer()->poll();
        host_.clock().advance(kFrameSeconds);
        const auto start = Clock::now();
        director().step(kFrameSeconds);
        const engine::DrawList& list = host_.window().collect();
        const auto collected = Clock::now();
        host_.window().replay(list);
        const auto drawn = Clock::now();
        host_.window().replay(list);
        const auto replayed = Clock::now();
        return {msBetween(start, collected), msBetween(start, drawn), msBetween(drawn, replayed), list.batches.size()};
    }

    // Pans from one side of the map to the other and back at the widest zoom.
    std::vector<Frame> pan() {
        PX_ScrollView* view = LayerManager::getInstance()->scrollView.get();
        if (!view) throw std::runtime_error("the farm has no viewport");
        view->setZoomScale(kWidestZoom);
        const engine::Point far = view->minContainerOffset();
        std::vector<Frame> frames;
        for (int i = 0; i < kMeasuredFrames; ++i) {
            const float along = 0.5f - 0.5f * std::cos(static_cast<float>(i) / kMeasuredFrames * 2 * 3.14159265f);
            view->setContentOffset(far * along);
            frames.push_back(frame());
        }
        return frames;
    }

    double slowestPanelMs() {
        double slowest = 0;
        for (int number = 0; number <= static_cast<int>(PanelEnum::Events); ++number) {
            const auto panel = static_cast<PanelEnum>(number);
            // no panel, the lost-link notice and the guide's own panels open only where their flows lead
            if (panel == PanelEnum::MysticMarket || panel == PanelEnum::NetError || panel == PanelEnum::NewbieGuide)
                continue;
            auto* panels = PanelManager::getInstance();
            const size_t before = panels->panelStack.size();
            if (!panels->openPanelbyEnum(panel)) continue;
            double ms = 0;
            for (int i = 0; i < 3 && panels->panelStack.size() == before; ++i) ms = std::max(ms, frame().ownMs);
            ms = std::max(ms, frame().ownMs);
            if (ms > slowest) slowest = ms, slowestPanel = number;
            panels->closeAllPanel();
            for (int i = 0; i < 10; ++i) frame();
        }
        return slowest;
    }

    int slowestPanel = -1;  // its number

private:
    desktop::Host& host_;
    std::filesystem::path home_;
};

double residentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

double heapBytes() { return static_cast<double>(mallinfo2().uordblks); }

// Our own work a frame, on average, at another number of objects: measured by a run of this program.
double ownMsAt(const char* self, int objects) {
    const std::string command = std::string(self) + " --frames-only --objects " + std::to_string(objects);
    FILE* child = popen(command.c_str(), "r");
    double ownMs = 0;
    if (child && std::fscanf(child, "own_ms_mean %lf", &ownMs) != 1) ownMs = 0;
    if (child) pclose(child);
    return ownMs;
}

}  // namespace

int main(int argc, char** argv) {
    int objects = kObjects;
    bool framesOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--frames-only") framesOnly = true;
        if (flag == "--objects" && i + 1 < argc) objects = std::atoi(argv[++i]);
    }

    char folder[] = "/tmp/glenfold-bench-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    // The run for the fewer objects goes on beside this one, on another address.
    desktop::Options options{.listen = framesOnly ? "127.0.0.2" : "127.0.0.1",

                             .account = "bench",
                             .home = folder,
                             .level = kFarmLevel,
                             .crowd = objects,
                             .headless = true};
    try {
        const auto launched = Clock::now();
        std::string error;
        const auto host = desktop::Host::start(options, error);
        if (!host) throw std::runtime_error(error);
        while (!dynamic_cast<HelloWorld*>(director().getRunningScene())) host->frame();
        const double loadMs = msBetween(launched, Clock::now());

        Bench bench(*host, folder);
        bench.play(kToTheFarm);
        const std::vector<Bench::Frame> frames = bench.pan();
        std::vector<double> own, whole, replay, batches;
        for (const Bench::Frame& frame : frames) {
            own.push_back(frame.ownMs), whole.push_back(frame.wholeMs), replay.push_back(frame.replayMs);
            batches.push_back(static_cast<double>(frame.batches));
        }
        const auto* map = MapDataManager::getInstance();
        std::fprintf(stderr, "a farm of %zu objects and %zu animals\n", map->buildingMap.size(), map->animalMap.size());
        if (framesOnly) {
            print("own_ms_mean", mean(own));
        } else {
            print("frame_cpu_ms", percentile(own, 0.99));
            print("frame_over_floor", percentile(whole, 0.5) / std::max(percentile(replay, 0.5), 1e-3));
            print("draw_calls", percentile(batches, 0.5));
            print("rss_mb", residentMb());
            print("load_ms", loadMs);
            print("panel_open_ms", bench.slowestPanelMs());
            std::fprintf(stderr, "the slowest panel is number %d\n", bench.slowestPanel);
            const double fewer = ownMsAt(argv[0], kFewerObjects);
            print("growth_4x", fewer > 0 ? mean(own) / fewer : 0);
            double heapAtFirst = 0;
            for (int login = 2; login <= kLogins; ++login) {
                bench.play(kLoginAgain);
                if (login == kFirstCountedLogin) heapAtFirst = heapBytes();
            }
            print("relogin_growth_pct", heapAtFirst > 0 ? (heapBytes() / heapAtFirst - 1) * 100 : 0);
        }
    } catch (const std::exception& failure) {
        std::cerr << "glenfold-bench: " << failure.what() << '\n';
        std::filesystem::remove_all(folder);
        return 1;
    }
    std::filesystem::remove_all(folder);
    return 0;
}
