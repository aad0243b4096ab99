#pragma once

#include <string>
#include <vector>

namespace desktop {

/// What a fresh login must give back: money, experience, the stores and what stands on the farm, one sorted line
/// each, such as "coins 1200" or "building 17 model 10001 at 5,7 turned 1 state 0 crop 1002 ripens 86400".
std::vector<std::string> gameState();

/// The lines that only one of the two states has, each marked with the side that has it.
std::vector<std::string> differences(const std::vector<std::string>& before, const std::vector<std::string>& after);

}  // namespace desktop
