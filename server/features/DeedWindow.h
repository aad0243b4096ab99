#pragma once

#include <algorithm>
#include <vector>

#include "server/core/Archive.h"

namespace server {

/// The latest deeds of a timed achievement, and whether as many as it needs once fell within its window.
struct DeedWindow {
    static constexpr int kToleranceSeconds = 3;  // the client times the deeds a little before they arrive

    std::vector<int> times;
    bool met = false;

    void add(int amount, int now, int needed, int minutes) {
        const auto kept = static_cast<size_t>(std::max(needed, 1));
        times.insert(times.end(), std::min(static_cast<size_t>(std::max(amount, 0)), kept), now);
        if (times.size() > kept) times.erase(times.begin(), times.end() - static_cast<std::ptrdiff_t>(kept));
        met |= times.size() == kept && times.back() - times.front() <= minutes * 60 + kToleranceSeconds;
    }
    void fields(Archive& a) { a("times", times)("met", met); }
};

}  // namespace server
