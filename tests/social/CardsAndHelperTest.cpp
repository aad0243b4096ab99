#include <gtest/gtest.h>

#include "data/PlayerDataManager.h"
#include "social/friends/FriendPanel.h"
#include "social/helper/HelperRules.h"
#include "social/profile/FocusNode.h"
#include "social/profile/ProfileCard.h"

TEST(HelperCountdownTest, SplitsOnceAndTakesOneSecondATick) {
    const auto parts = [](const helper::Countdown& left) {
        return std::tuple(left.days, left.hours, left.minutes, left.seconds);
    };
    EXPECT_EQ(parts(helper::Countdown::of(90061)), std::tuple(1, 1, 1, 1));
    EXPECT_EQ(parts(helper::Countdown::of(59)), std::tuple(0, 0, 0, 59));

    // Each tick borrows from the next larger unit only when the smaller ones are spent.
    const std::pair<int, std::tuple<int, int, int, int>> cases[] = {
        {86400, {0, 23, 59, 59}}, {3600, {0, 0, 59, 59}}, {60, {0, 0, 0, 59}}, {2, {0, 0, 0, 1}}};
    for (const auto& [seconds, after] : cases) {
        helper::Countdown left = helper::Countdown::of(seconds);
        EXPECT_TRUE(left.tick());
        EXPECT_EQ(parts(left), after) << seconds;
    }

    helper::Countdown left = helper::Countdown::of(1);
    EXPECT_TRUE(left.tick());
    EXPECT_TRUE(left.isOver());  // shows that the service is over, and ticks once more
    EXPECT_FALSE(left.tick());
    EXPECT_FALSE(helper::Countdown::of(0).tick());
}

TEST(ProfileRulesTest, BirthdaysAndStarSigns) {
    const std::tuple<int, int, bool> dates[] = {{2, 29, true},  {2, 30, false}, {4, 31, false}, {12, 31, true},
                                                {13, 1, false}, {1, 0, false},  {0, 5, false}};
    for (const auto& [month, day, valid] : dates)
        EXPECT_EQ(FocusNode::brithdayTrue(month, day), valid) << month << "/" << day;

    const std::tuple<int, int, int> signs[] = {{1, 19, 11},  {1, 20, 0},   {2, 18, 0},  {2, 19, 1},
                                               {12, 21, 10}, {12, 22, 11}, {10, 23, 8}, {10, 24, 9}};
    for (const auto& [month, day, sign] : signs)
        EXPECT_EQ(profile::starSignOf(month, day), sign) << month << "/" << day;
    EXPECT_EQ(profile::starSignOf(13, 1), std::nullopt);
}

TEST(FriendPanelTest, RefusesIdsThatCannotBeAdded) {
    PlayerDataManager& player = *PlayerDataManager::getInstance();
    player.playerId = 1001;
    player.friendList = {FriendData{.friendId = 3}};
    const std::pair<const char*, const char*> cases[] = {
        {"0", "notNumber"},     {"abc", "notNumber"}, {"", "notNumber"}, {"99999999999", "notNumber"},
        {"1001", "notAddSelf"}, {"3", "haveUfriend"}, {"4", nullptr},
    };
    for (const auto& [typed, refusal] : cases) {
        const char* got = FriendPanel::refusalOf(typed);
        EXPECT_EQ(got ? std::string(got) : "", refusal ? std::string(refusal) : "") << typed;
    }
    player.friendList.clear();
}
