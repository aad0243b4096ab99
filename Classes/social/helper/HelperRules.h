#pragma once

#include <array>
#include <string>
#include <string_view>

/// What it costs to hire Tom, the helper, and how long the hire lasts.
namespace helper {

struct Service {
    int days = 0;
    int diamonds = 0;
};

/// By option number.
inline constexpr std::array<Service, 3> kServices{{{1, 15}, {5, 60}, {10, 100}}};
inline constexpr int kOffers = 3;

/// The discount is a tenth off all but the shortest service.
constexpr int priceOf(int option, bool discount) {
    return discount && option != 0 ? kServices[option].diamonds * 9 / 10 : kServices[option].diamonds;
}

/// The time left of a hire as the panels count it: split once, then taken down a second at a time.
struct Countdown {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    static constexpr Countdown of(int secondsLeft) {
        const int days = secondsLeft / 86400;
        const int hours = (secondsLeft - days * 86400) / 3600;
        const int minutes = (secondsLeft - days * 86400 - hours * 3600) / 60;
        return {days, hours, minutes, secondsLeft - days * 86400 - hours * 3600 - minutes * 60};
    }

    /// One second less. False when there was nothing left to take, and the count ends.
    constexpr bool tick() {
        if (--seconds >= 0) return true;
        if (minutes >= 1) {
            --minutes;
        } else if (hours >= 1) {
            --hours;
            minutes = 59;
        } else if (days >= 1) {
            --days;
            hours = 23;
            minutes = 59;
        } else {
            return false;
        }
        seconds = 59;
        return true;
    }

    constexpr bool isOver() const { return days < 1 && hours < 1 && minutes < 1 && seconds <= 0; }
};

/// At most the two largest units left, or the text that the service is over; after `before` when given.
std::string remainText(const Countdown& left, std::string_view before = {});

}  // namespace helper
