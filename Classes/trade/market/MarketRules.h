#pragma once

namespace marketRules {

inline constexpr int kMaxSaleCount = 10;

// Prices in diamonds.
inline constexpr int kCounterPrice = 5;
inline constexpr int kRemovePrice = 1;
inline constexpr int kCoolDownPrice = 1;

// Counter numbers of the two placeholders that end the player's own market.
inline constexpr int kLockedShelf = -1;
inline constexpr int kCounterForSale = -2;

constexpr int priceCeiling(int count, int coinValue) { return static_cast<int>(count * coinValue * 3.6); }

// The number that the locked shelf asks for: shelves open at 1, 3, 6, 10... friends.
constexpr int friendsToUnlockShelf(int shelfFigure, int friendCount) {
    int triangle = 1;
    for (int side = 2; triangle <= shelfFigure; ++side) triangle += side;
    return triangle - friendCount + 1;
}

}  // namespace marketRules
