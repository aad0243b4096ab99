/*
 * Reports actions to the player's achievement command at chosen times and checks which stages are
 * reached, announced and stored. The fixture installs a clock that moves only when set and
 * collects the text of each reached event. A test calls track first, which puts the rows in place
 * and starts tracking, and then reportAt, which sets the time before it reports. The player is a
 * process-wide singleton, so the fixture empties its achievement lists afterwards.
 */
#include <gtest/gtest.h>

#include "data/EventManager.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "social/achievements/Command.h"

namespace {

class StillClock : public engine::Clock {
public:
    int64_t nowMs() override { return ms; }
    int64_t ms = 1'800'000'000'000;
};

class AchievementTracker : public testing::Test {
protected:
    AchievementTracker() {
        engine::device().clock = clock;
        // Follows the clock's installation, so that times count from its fixed start: a report at
        // second 700 is stored as 700.
        Tools::setTimer();
        player.gameServerTime = 0;
        player.level = 10;
        settings().setString("PlayerName", "tracker");
        settings().setString("trackercjTime", "");
        reached = EventManager::addEventListenerManager(
            events::kChengJiuReach, [this](const Event& event) { announced.push_back(event.text()); });
    }
    ~AchievementTracker() override {
        // The listener captures this, so it must be gone before the fixture is.
        EventManager::removeEventListener(reached);
        player.chengJiuList.clear();
        player.chengJiuRows.clear();
        player.chengJiuReached.clear();
        engine::device().clock.reset();
    }
    // The player's one achievement, at its first stage.
    ChengJiuData& track(std::vector<ChengJiuDataBase> rows) {
        // This empties rows, so the id below is read from the player's copy. At least one row is
        // required.
        player.chengJiuRows = std::move(rows);
        player.chengJiuList = {{.chengJiuId = player.chengJiuRows[0].id, .count = 1}};
        player.chengJiuList[0].reset();
        player.command.startChengJiuFun();
        return player.chengJiuList[0];
    }
    void reportAt(int second, int amount = 1) {
        clock->ms = 1'800'000'000'000 + second * int64_t{1000};
        player.command.overChengJiuFun2(player.chengJiuList[0].chengJiuId, amount);
    }

    std::shared_ptr<StillClock> clock = std::make_shared<StillClock>();
    PlayerDataManager& player = *PlayerDataManager::getInstance();
    std::vector<std::string> announced;
    ListenerId reached;
};

// Three actions within ten minutes: the window slides over the latest three.
TEST_F(AchievementTracker, ATimedStageIsReachedByItsTargetOfActionsWithinTheWindow) {
    const ChengJiuData& quick = track({{.id = 5, .level = 1, .name = "quick", .num = 3, .time = 600}});
    for (int second : {0, 100, 700}) reportAt(second);
    EXPECT_FALSE(quick.isOver());
    EXPECT_EQ(quick.getNum(), 2);  // 100 and 700 lie within the last ten minutes
    // The report at 100 is now 650 seconds old and drops out, leaving 700 and 750.
    reportAt(750);
    EXPECT_FALSE(quick.isOver());
    reportAt(760);
    EXPECT_TRUE(quick.isOver());
    EXPECT_EQ(quick.getNum(), 3);
    EXPECT_EQ(settings().getString("trackercjTime"), "5.700,750,760,@");
    EXPECT_EQ(announced, std::vector<std::string>{"quick"});

    player.level = 5;  // below the first tracked level nothing counts
    // Otherwise 700, 750 and 760 would still lie within the window at 800, and the count could not
    // show that this report was ignored.
    player.command.clearCjTime(5);
    reportAt(800);
    EXPECT_EQ(quick.getNum(), 0);
}

// The stored times come back at the start of tracking, whatever empty pieces the stored text holds.
TEST_F(AchievementTracker, StoredTimesAreLoadedPastEmptyPieces) {
    // Two stored times and the report at 770 make the three needed, but only if they are stored
    // under id 5.
    const struct {
        const char* stored;
        bool reachedByOneMore;
    } cases[] = {{"", false}, {"@", false}, {"@5..700,,760,@", true}, {"5.700,760,@9.@", true}, {"9.700,760,@", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        settings().setString("trackercjTime", c.stored);
        const ChengJiuData& quick = track({{.id = 5, .level = 1, .name = "quick", .num = 3, .time = 600}});
        reportAt(770);
        EXPECT_EQ(quick.isOver(), c.reachedByOneMore);
    }
}

// A count that already reaches later stages announces them one report at a time, each once.
TEST_F(AchievementTracker, LaterStagesThatACountReachesAreAnnouncedOneReportAtATime) {
    ChengJiuData& many = track({{.id = 9, .level = 1, .name = "one", .num = 5},
                                {.id = 9, .level = 2, .name = "two", .num = 10},
                                {.id = 9, .level = 3, .name = "three", .num = 20}});
    reportAt(0, 25);
    reportAt(1);
    reportAt(2);
    // All three stages are announced by now, so this report must add nothing.
    reportAt(3);
    EXPECT_EQ(announced, (std::vector<std::string>{"one", "two", "three"}));
    reportAt(4, -1);
    EXPECT_EQ(many.num, 0);
}

}  // namespace
