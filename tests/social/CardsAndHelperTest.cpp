/*
 * Checks small rules behind the social screens against tables of inputs and expected results: the
 * text for time left, valid birthdays, star signs and refused friend ids. The countdown and friend
 * tests first fill the shared player data that the rules read, and put back or clear what later
 * tests could trip over.
 */
#include <gtest/gtest.h>

#include "data/PlayerDataManager.h"
#include "social/friends/FriendPanel.h"
#include "social/helper/HelperCountdown.h"
#include "social/profile/FocusNode.h"
#include "social/profile/ProfileCard.h"

// The hire's time left shows at most its two largest units, whatever it is split from.
TEST(HelperCountdownTest, ShowsTheTwoLargestUnitsLeftOrThatTheServiceIsOver) {
    auto& texts = PlayerDataManager::getInstance()->languageDoc;
    // A copy, not a reference, so that the texts replaced below can be restored at the end.
    const auto kept = texts;
    for (const char* unit : {"day", "hour", "minute", "second"}) texts[unit] = std::string(1, unit[0]);
    texts["tomserviceover"] = "over";
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, of which the last two are dropped. A
    // zero second unit stays, as in 1h0m.
    const std::pair<int, const char*> cases[] = {{90061, "1d1h"}, {86399, "23h59m"}, {3600, "1h0m"}, {61, "1m1s"},
                                                 {59, "59s"},     {1, "1s"},         {0, "over"},    {-5, "over"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(helper::remainText(seconds), shown) << seconds;
    EXPECT_EQ(helper::remainText(59, "left "), "left 59s");
    EXPECT_EQ(helper::remainText(0, "left "), "left over");
    texts = kept;
}

TEST(ProfileRulesTest, BirthdaysAndStarSigns) {
    // No year is given, so 29 February counts as valid.
    const std::tuple<int, int, bool> dates[] = {{2, 29, true},  {2, 30, false}, {4, 31, false}, {12, 31, true},
                                                {13, 1, false}, {1, 0, false},  {0, 5, false}};
    for (const auto& [month, day, valid] : dates)
        EXPECT_EQ(FocusNode::brithdayTrue(month, day), valid) << month << "/" << day;

    // Sign 11 runs across the new year, from 22 December to 19 January; sign 0 starts the day
    // after.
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
    // The last number but three is too large for a 32-bit int; a null refusal means the id may be
    // added.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "notNumber"},     {"abc", "notNumber"}, {"", "notNumber"}, {"99999999999", "notNumber"},
        {"1001", "notAddSelf"}, {"3", "haveUfriend"}, {"4", nullptr},
    };
    for (const auto& [typed, refusal] : cases) {
        // May be null, which std::string cannot be built from, so both sides turn null into an
        // empty string.
        const char* got = FriendPanel::refusalOf(typed);
        EXPECT_EQ(got ? std::string(got) : "", refusal ? std::string(refusal) : "") << typed;
    }
    player.friendList.clear();
}
