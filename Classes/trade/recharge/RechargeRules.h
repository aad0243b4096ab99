#pragma once

#include <array>
#include <cmath>

namespace rechargeRules {

// Coins for `diamonds` from coin pack `pack` (0 to 5); 0 for a pack that does not exist.
inline int coinsOfPack(int pack, int diamonds, int level) {
    constexpr std::array kFactors{1.0, 1.02, 1.1, 1.0, 0.9, 1.105};
    if (pack < 0 || pack >= static_cast<int>(kFactors.size())) return 0;
    double base = 3050;
    if (level < 5) {
        base = 80;
    } else if (level < 60) {
        base = std::ceil(80 + 0.4 * ((level - 5) * (level - 5)));
    } else if (level <= 100) {
        base = 44 * level - 1350;
    }
    return static_cast<int>(std::ceil(base * kFactors[pack] * diamonds / 10));
}

// The pack that the cell at a position of the coin page sells.
constexpr int packAtPosition(int position) {
    constexpr std::array kPacks{0, 3, 1, 4, 2, 5};
    return position >= 0 && position < static_cast<int>(kPacks.size()) ? kPacks[position] : 0;
}

// The first-purchase gift that comes with the diamond product at a position, or -1.
constexpr int giftAtPosition(int position) {
    constexpr std::array kGifts{-1, 1, -1, -1, 0, 2};
    return position >= 0 && position < static_cast<int>(kGifts.size()) ? kGifts[position] : 0;
}

inline constexpr int kMonthlyCard = 26;

// The diamonds of a product that the payment service knows, by its id in the table; 0 for any other.
constexpr int diamondsOfProduct(int id) {
    constexpr std::array kDiamonds{1, 200, 25, 450, 80, 3000, 1150};
    const int index = id - kMonthlyCard;
    return index >= 0 && index < static_cast<int>(kDiamonds.size()) ? kDiamonds[index] : 0;
}

struct GemTile {
    int moneyType;
    int itemId;
    int price;  // diamonds
};
inline constexpr std::array<GemTile, 4> kGemTiles{{{4, 2015, 15}, {3, 2016, 30}, {5, 2017, 50}, {6, 2018, 80}}};

// The limited offer's own countdown in hours, minutes and seconds. A tick that borrows a minute or an hour does
// not ask for the label to be written again.
struct LimitClock {
    enum class Tick { Rewrite, Borrowed, Over, Stopped };

    explicit constexpr LimitClock(int secondsLeft)
        : hours(secondsLeft / 3600),
          minutes((secondsLeft - hours * 3600) / 60),
          seconds(secondsLeft - hours * 3600 - minutes * 60) {}

    constexpr Tick tick() {
        if (--seconds < 0) {
            if (minutes < 1 && hours < 1) return Tick::Stopped;
            if (minutes >= 1) {
                --minutes;
            } else {
                --hours;
                minutes = 59;
            }
            seconds = 59;
            return Tick::Borrowed;
        }
        return hours == 0 && minutes == 0 && seconds == 0 ? Tick::Over : Tick::Rewrite;
    }

    int hours;
    int minutes;
    int seconds;
};

}  // namespace rechargeRules
