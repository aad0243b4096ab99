/*
 * Draws all numbers from one shared generator, seeded by the system until seedRandom restarts it.
 * It has no lock, so threads must not draw at once.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void seedRandom(uint32_t seed) { generator().seed(seed); }

int randomInt(int low, int high) { return high <= low ? low : std::uniform_int_distribution(low, high)(generator()); }

float randomUnit() {
    constexpr int kSteps = 1 << 24;  // as many as a float tells apart
    // The largest result, (2^24 - 1) / 2^24, fits a float exactly, so rounding cannot reach 1.
    return static_cast<float>(randomInt(0, kSteps - 1)) / kSteps;
}

}  // namespace engine
