/*
 * Gives names to the achievement ids that game code passes along when it reports progress.
 */
#pragma once

/// The achievements that game actions report with `CommonTools::sendChengJiuEvent`.
namespace AchievementId {
// Command::getChengJiuData compares such an id with chengJiuId in the player's list, so a number
// changed here would reach another record or none. An id absent from that list is ignored by
// Command::overChengJiuFun2.
inline constexpr int OrdersDelivered = 1;
inline constexpr int OrdersInTime = 2;
inline constexpr int GuestsServed = 3;
inline constexpr int AnimalHousesUsed = 4;
inline constexpr int BalloonCoins = 5;
inline constexpr int Product1101 = 6;
inline constexpr int MarketCoins = 7;
inline constexpr int Product1099 = 8;
inline constexpr int Product1100 = 9;
inline constexpr int PlotsHarvested = 10;
inline constexpr int AdvertsPlaced = 11;
inline constexpr int Product1102 = 12;
// The numbering has gaps, as here after 12, so the ids can't serve as positions in a list.
inline constexpr int BalloonBoxesInOneFlight = 14;
inline constexpr int BuildingsBought = 15;
inline constexpr int DecorationCoins = 16;
inline constexpr int OddTreesHarvested = 17;
inline constexpr int EvenTreesHarvested = 18;
inline constexpr int FriendsHelped = 19;
inline constexpr int ItemsMined = 20;
inline constexpr int CraftsStarted = 21;
inline constexpr int PetsBought = 22;
inline constexpr int PetsFed = 23;
inline constexpr int FriendBalloonHelp = 24;
inline constexpr int BalloonPoints = 27;

/// The amount that sets a counted achievement back to 0.
inline constexpr int kResetAmount = -1;
}  // namespace AchievementId
