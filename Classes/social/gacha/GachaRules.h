#pragma once

#include <array>

/// The capsule machine's prices and prize levels.
namespace gacha {

inline constexpr int kTiers = 3;
inline constexpr int kDiamondsPerPoint = 3;
/// The progress, in love points spent, at which each prize level ends.
inline constexpr std::array<int, 5> kThresholds{80, 180, 350, 600, 1000};

constexpr int costOf(int tierIndex) { return (tierIndex + 1) * 10; }

/// A full cycle starts again from 0.
constexpr int progressAfter(int progress, int cost) {
    return progress + cost >= kThresholds.back() ? 0 : progress + cost;
}

struct Level {
    int number = 1;
    int progress = 0;  // within the level
    int step = 0;      // the level's width; never 0
};

/// Progress past the last level shows that level full.
constexpr Level levelAt(int progress) {
    int number = 1;
    int start = 0;
    while (number < std::ssize(kThresholds) && progress >= kThresholds[number - 1]) start = kThresholds[number++ - 1];
    const int step = kThresholds[number - 1] - start;
    return {number, progress - start < step ? progress - start : step, step};
}

}  // namespace gacha
