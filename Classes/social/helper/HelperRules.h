#pragma once

#include <array>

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

}  // namespace helper
