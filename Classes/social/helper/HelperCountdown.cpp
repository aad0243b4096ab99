/*
 * Appends the remaining time to the prefix, or the closing text from zero downwards.
 */
#include "social/helper/HelperCountdown.h"

#include "component/Ui.h"

namespace helper {

std::string remainText(int secondsLeft, std::string_view before) {
    return std::string(before) + (secondsLeft > 0 ? ui::shortDuration(secondsLeft) : ui::text("tomserviceover"));
}

}  // namespace helper
