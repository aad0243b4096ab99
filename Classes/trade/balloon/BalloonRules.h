#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// What the fire balloon pays. A box is worth 3.6 times its goods, split into experience and coins.
namespace balloonRules {

inline constexpr int kMaxBoxes = 12;
inline constexpr int kMaxHelpRequests = 3;
inline constexpr int kArriveAtOncePrice = 5;

inline int unitExperience(int coinValue) {
    return static_cast<int>(std::ceil(static_cast<float>(coinValue * 3.6) / 2.04));
}

// The count comes from the server, so a box may not overflow what it pays.
inline int timesCount(int count, int each) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} * each, INT32_MIN, INT32_MAX));
}

inline int boxExperience(int coinValue, int count) { return timesCount(count, unitExperience(coinValue)); }

inline int boxCoins(int coinValue, int count) {
    const float worth = static_cast<float>(coinValue * 3.6);
    return timesCount(count, static_cast<int>(std::ceil(worth - static_cast<float>(unitExperience(coinValue)))));
}

// The achievement points, 1 to 3, for filling a friend's box.
inline int friendFillTier(int count, int coins) {
    const int value = timesCount(count, unitExperience(coins));
    return value > 320 ? 3 : value <= 240 ? 1 : 2;
}

// The points for a departure: one for each hour begun that is left, on top of the base.
inline int departurePoints(int secondsLeft, int base) {
    return static_cast<int>(std::ceil(secondsLeft / 3600.0)) + base;
}

}  // namespace balloonRules
