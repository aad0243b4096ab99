#pragma once

// The levels from which the game shows a feature by itself, apart from the systems that the level table opens.
namespace FeatureLevel {
inline constexpr int kVisitors = 3;
inline constexpr int kOrders = 4;  // the order board and the ship
inline constexpr int kFriends = 5;
inline constexpr int kSignIn = 6;
inline constexpr int kAdverts = 7;
inline constexpr int kMarket = 7;
inline constexpr int kEvents = 8;
inline constexpr int kRankings = 8;
inline constexpr int kDailyNotice = 8;
inline constexpr int kHelper = 14;  // Tom and his cloud
}  // namespace FeatureLevel
