#pragma once

#include <cstdint>

namespace engine {

/// The one source of randomness, so that a test can seed it.
void seedRandom(uint32_t seed);
/// From `low` to `high`, both included; `low` when the range is empty.
int randomInt(int low, int high);
/// From 0 up to, but not including, 1.
float randomUnit();

}  // namespace engine
