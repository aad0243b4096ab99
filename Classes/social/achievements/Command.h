#pragma once

#include <deque>

#include "Prelude.h"
#include "data/records/ChengJiuData.h"
#include "social/achievements/AchievementId.h"

/// The achievement tracker, and the one-second countdowns that run for the whole process.
/// The one instance is `PlayerDataManager::command`. The achievements are in Command.cpp, the countdowns in
/// CommandCountdowns.cpp.
class Command : public Owner {
public:
    static constexpr size_t kMaxFriends = 20;

    Command();

    /// The device-notification switches, stored as "tz0" to "tz7"; each is on until the player turns it off.
    std::array<int, 8> notificationSwitches{};

    // Achievements (chengjiu)
    /// Starts over from the player's achievement list and the stored times.
    void startChengJiuFun();
    /// A game action reports progress.
    void overChengJiuFun2(int achievementId, int amount);
    /// Tells the HUD whether any achievement can be claimed.
    void checkHaveOver();
    /// Null when the player has no such achievement. Valid until the list is refilled.
    ChengJiuData* getChengJiuData(int achievementId);
    /// Of a timed stage: whether enough actions fell inside its window, and how many are inside it now.
    bool isOver(const ChengJiuDataBase& row) const;
    int getChengJiuHaveTime(const ChengJiuDataBase& row) const;
    void clearCjTime(int achievementId);

    // Countdowns
    /// The hired helper's service, rest and discount times.
    void tomTimeCountDown();
    void limitCountDown();
    void signCountDown();

    // Friends
    /// Shows a tip when the friend list is full.
    bool canAddFriend();

private:
    // Achievements
    void checkOverFun() { checkHaveOver(); }
    static int getTime();
    bool recordTime(const ChengJiuDataBase& row);
    bool announce(const ChengJiuDataBase& row);
    void announceLaterStage(const ChengJiuData& record);
    static std::string getXmlName();
    void initTimeStr();
    void resetTimeStr();
    void flush();
    static void timeFun();

    // Countdowns
    void startCountdown(std::string_view key, void (Command::*tick)());
    void tomRemainTime();
    void tomRestTime();
    void tomDazheTime();
    void limitRemainTime();
    void signRemainTime(float seconds);

    std::map<int, std::deque<int>> times_;  // of each timed achievement's latest actions, oldest first
};
