/*
 * Works out prices, level-ups, item mappings and land rules from the arguments alone and keeps no
 * state between calls. Where an answer depends on data held elsewhere, the caller passes a
 * function in: one says what a level needs, the other whether an area is open.
 */
#include "data/GameRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace rules {

int speedUpPrice(int seconds, int fullPrice, int minutes) {
    if (minutes <= 0) return 0;
    // Rounds up, so a started diamond is charged whole: at 5 for 120 minutes, 1441 seconds give
    // 7205 / 7200 and cost 2. The product is formed as a double, which keeps large values from
    // overflowing an int.
    return static_cast<int>(std::ceil(static_cast<double>(seconds) * fullPrice / (minutes * 60.0)));
}

int waitSpeedUpPrice(int seconds) { return speedUpPrice(seconds, 5, 120); }

LevelProgress addExperience(LevelProgress from, int gain, const std::function<int(int level)>& levelExp) {
    if (from.level >= kMaxLevel) return from;
    from.exp += gain;
    while (from.level < kMaxLevel) {
        const int needed = levelExp(from.level);
        if (needed <= 0 || from.exp < needed) break;
        // The surplus carries over, so one gain can pass several levels: from 0, with needs of 10,
        // 20 and 50, a gain of 35 climbs two levels and leaves 5.
        from = {from.level + 1, from.exp - needed};
    }
    return from;
}

int moneyTypeOfItem(int itemId) {
    switch (itemId) {
        case ItemId::kCoin: return MoneyType::kCoins;
        case ItemId::kDiamond: return MoneyType::kDiamonds;
        case ItemId::kBlueGem: return MoneyType::kBlueGems;
        case ItemId::kGreenGem: return MoneyType::kGreenGems;
        case ItemId::kPurpleGem: return MoneyType::kPurpleGems;
        case ItemId::kOrangeGem: return MoneyType::kOrangeGems;
        default: return MoneyType::kNone;
    }
}

int oresPerBlast(int toolItemId) {
    switch (toolItemId) {
        case 2002: return 2;
        case 2004: return 3;
        case 2005: return 4;
        default: return 0;
    }
}

int expansionToolCount(int area) {
    constexpr std::array<int, grid::kExpansionAreas> kCounts{6, 5,  16, 6,  6, 6,  5, 15, 7, 10,
                                                             7, 13, 16, 11, 8, 14, 6, 9,  5};
    return area >= 1 && area <= grid::kExpansionAreas ? kCounts[area - 1] : 0;
}

bool canOpenArea(int area, const std::function<bool(int area)>& isOpen) {
    // The outer areas are reached through one of their neighbours.
    static const std::map<int, std::vector<int>> kNeighbours{
        {10, {1, 3, 15}},          {11, {3, 12, 15, 16}},    {12, {4, 5, 6, 11, 13, 16, 17}},
        {13, {8, 12, 14, 17, 19}}, {14, {8, 9, 13, 18, 19}}, {15, {3, 10, 11, 16}},
        {16, {11, 12, 15, 17}},    {17, {12, 13, 16}},       {19, {13, 14, 18}},
    };
    const auto neighbours = kNeighbours.find(area);
    // An area with no row, such as 1 or 18, passes without asking about any neighbour.
    return neighbours == kNeighbours.end() || std::ranges::any_of(neighbours->second, isOpen);
}

}  // namespace rules
