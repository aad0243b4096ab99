#include "social/helper/HelperRules.h"

#include "component/Ui.h"

namespace helper {

std::string remainText(const Countdown& left, std::string_view before) {
    const std::string lead(before);
    const auto two = [&lead](int large, const char* largeKey, int small, const char* smallKey) {
        return format("%s%d%s%d%s", lead.c_str(), large, ui::text(largeKey), small, ui::text(smallKey));
    };
    if (left.days >= 1) return two(left.days, "day", left.hours, "hour");
    if (left.hours >= 1) return two(left.hours, "hour", left.minutes, "minute");
    if (left.minutes >= 1) return two(left.minutes, "minute", left.seconds, "second");
    if (left.seconds > 0) return format("%s%d%s", lead.c_str(), left.seconds, ui::text("second"));
    return format("%s%s", lead.c_str(), ui::text("tomserviceover"));
}

}  // namespace helper
