#pragma once

#include <algorithm>

namespace orderRules {

inline constexpr int kMaxOrders = 9;

// How long the slot of a cancelled order stays empty.
constexpr int waitMinutes(int level) { return std::clamp(level - 3, 1, 30); }

// The diamonds that end the wait: one for each third of it that has been begun.
constexpr int speedUpPrice(int secondsLeft, int level) {
    const int third = waitMinutes(level) * 20;
    return secondsLeft <= 0 ? 0 : (secondsLeft + third - 1) / third;
}

}  // namespace orderRules
