#pragma once

// What a missing-goods purchase is for; it travels in message 8888.
namespace ShortageKind {
inline constexpr int Sow = 0;
inline constexpr int FeedAnimal = 1;
inline constexpr int Craft = 2;
inline constexpr int Order = 3;
inline constexpr int ClearObstacle = 6;
inline constexpr int BalloonBox = 7;
inline constexpr int CutTree = 8;
inline constexpr int Guest = 9;
inline constexpr int SowFlower = 10;
inline constexpr int Mine = 11;
inline constexpr int GardenCraft = 12;
inline constexpr int FeedPet = 13;
}  // namespace ShortageKind

// In a list of missing goods, ids up to this one are money types and not items.
inline constexpr int kLastMissingMoneyId = 9;

// The diamonds for one missing entry: money costs one diamond whatever the amount.
constexpr int missingGoodsPrice(int id, int count, int diamondsEach) {
    return id <= kLastMissingMoneyId ? 1 : count * diamondsEach;
}
