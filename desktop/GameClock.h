#pragma once

#include <atomic>
#include <chrono>
#include <ctime>

#include "engine/device/Device.h"

namespace desktop {

/// The time of the game and of the local server: the system's or a simulated one, which a script may push ahead.
/// Simulated time starts at two in the afternoon of the day it runs, so that the hours a played script skips cross
/// midnight, and so bring a new day's rewards, alike at whatever hour it is played.
class GameClock : public engine::Clock {
public:
    explicit GameClock(bool simulated) : simulated_(simulated), startedUs_(simulated ? afternoonUs() : 0) {}

    int64_t nowMs() override { return ((simulated_ ? startedUs_ : systemUs()) + aheadUs_) / 1000; }
    void advance(double seconds) { aheadUs_ += static_cast<int64_t>(seconds * 1e6 + 0.5); }
    bool isSimulated() const { return simulated_; }

private:
    static int64_t systemUs() {
        using namespace std::chrono;
        return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    }
    static int64_t afternoonUs() {
        const std::time_t now = systemUs() / 1000000;
        std::tm local{};
        localtime_r(&now, &local);
        local.tm_hour = 14;
        local.tm_min = 0;
        local.tm_sec = 0;
        local.tm_isdst = -1;
        return static_cast<int64_t>(std::mktime(&local)) * 1000000;
    }

    const bool simulated_;
    const int64_t startedUs_;
    std::atomic<int64_t> aheadUs_ = 0;
};

}  // namespace desktop
