#pragma once

#include <string>
#include <string_view>

namespace helper {

/// The time left of a hire as the helper's panels count it down: at most its two largest units, or the text that the
/// service is over; after `before`.
std::string remainText(int secondsLeft, std::string_view before = {});

}  // namespace helper
