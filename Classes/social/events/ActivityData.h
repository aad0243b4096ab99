#pragma once

#include <string>
#include <utility>
#include <vector>

/// The kinds of timed event.
namespace ActivityType {
inline constexpr int HandIn = 0;
inline constexpr int Orders = 1;
inline constexpr int BalloonBoxes = 2;
inline constexpr int GuestCoins = 100;  // from here on an event multiplies instead of counting
inline constexpr int OrderCoins = 101;
inline constexpr int BalloonCoins = 102;
inline constexpr int LastMultiplier = 999;
inline constexpr int None = 99999;
inline constexpr int Ended = 100000;
}  // namespace ActivityType

/// One row of an event's list of players.
struct ActivityPlayerData {
    std::string playerIcon;  // the head's picture
    int playerNum = 0;
    std::string playerName;
    int playerId = 0;
    std::string chengHao;  // the player's title
};

struct ActivityStage {
    int threshold = 0;
    int itemId = 0;
    int count = 0;
};

/// A timed event.
struct ActivityData {
    int aid = 0;
    int startTime = 0;
    int endTime = 0;
    int type = ActivityType::None;
    int rate = 10;  // the multiplier in tenths
    std::vector<ActivityStage> stages;
    std::vector<int> itemIds;
    int target = 0;
    std::vector<std::pair<int, int>> rewards;  // item id and count
    int count = 0;                             // of all players together
    std::string mark;                          // one character: the code that the server sends as an int
    std::string description;
    std::vector<int> claimedStages;
    int claimed = 0;
    int ownCount = 0;
    std::vector<ActivityPlayerData> players;
    bool reached = false;     // the progress has come to the target
    bool notStarted = false;  // of the next event: it has not begun yet

    bool isRunningAt(int serverTime) const { return startTime < serverTime && serverTime < endTime; }
    /// Takes the four lists from the texts in which they travel.
    void setLists(const std::string& stagesText, const std::string& itemIdsText, const std::string& rewardsText,
                  const std::string& claimedStagesText);

    /// The threshold of the last stage.
    int goal() const { return stages.empty() ? 0 : stages.back().threshold; }
    int nextThreshold() const;
    bool canClaimStage(int index) const;
    bool canClaimSharedReward() const;
};
