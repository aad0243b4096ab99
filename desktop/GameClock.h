#pragma once

#include <atomic>
#include <chrono>

#include "engine/device/Device.h"

namespace desktop {

/// The time of the game and of the local server: the system's or a simulated one, which a script may push ahead.
class GameClock : public engine::Clock {
public:
    explicit GameClock(bool simulated) : simulated_(simulated) {}

    int64_t nowMs() override { return ((simulated_ ? startedUs_ : systemUs()) + aheadUs_) / 1000; }
    void advance(double seconds) { aheadUs_ += static_cast<int64_t>(seconds * 1e6 + 0.5); }
    bool isSimulated() const { return simulated_; }

private:
    static int64_t systemUs() {
        using namespace std::chrono;
        return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    }

    const bool simulated_;
    const int64_t startedUs_ = systemUs();
    std::atomic<int64_t> aheadUs_ = 0;
};

}  // namespace desktop
