/*
 * Checks the label's two ways of counting, towards a moment in server time and through seconds of
 * its own. The clock and the frames move separately here, so a test can tell which of them the
 * label follows. A table of cases gives the text after each step and the full list of values
 * called back.
 */
#include <gtest/gtest.h>

#include "StageTest.h"
#include "component/CountdownLabel.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"

namespace {

// The server time moves only when the test says so.
class StillClock : public engine::Clock {
public:
    int64_t nowMs() override { return ms; }
    int64_t ms = 1'800'000'000'000;
};

class CountdownLabelTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        engine::device().clock = clock;
        // Called with the still clock already in place, so server time starts at `kNow` and moves
        // on with `ms`.
        Tools::setTimer();
        PlayerDataManager::getInstance()->gameServerTime = kNow;
    }
    void TearDown() override {
        StageTest::TearDown();
        // The device shares the clock, so it is dropped here lest later tests run on a clock that
        // stands still.
        engine::device().clock.reset();
    }

    static constexpr int kNow = 1'000'000;
    std::shared_ptr<StillClock> clock = std::make_shared<StillClock>();
};

// What happens before a look at the label: a second passes on the frames and the clock alike, the clock alone
// jumps, or a frame passes.
enum class Then { Second, HalfSecond, ClockJumps, Frame };

struct Case {
    const char* name;
    // `moment` belongs to the loop that runs the case; the label reads it through a reference at
    // each tick.
    std::function<void(CountdownLabel&, int64_t& moment)> start;
    std::vector<std::pair<Then, std::string>> steps;  // and the text after each
    std::vector<int> ticks;                           // what the label called back, in all
};

TEST_F(CountdownLabelTest, CountsToAMomentOrThroughItsOwnSeconds) {
    const auto toMoment = [](int seconds) {
        return [seconds](CountdownLabel& label, int64_t& moment) {
            moment = kNow + seconds;
            label.countTo([&moment] { return moment; });
        };
    };
    const auto ownSeconds = [](int seconds) {
        return [seconds](CountdownLabel& label, int64_t&) { label.countDown(seconds); };
    };
    // In the first case 10 falls to 9. The clock then jumps 5 s with no frame, so the text stays.
    // The next second makes 7 s in all and shows 3. The label with its own seconds goes to 8
    // instead.
    const Case cases[] = {
        {"a moment follows the clock when it is set forward",
         toMoment(10),
         {{Then::Second, "9"}, {Then::ClockJumps, "9"}, {Then::Second, "3"}},
         {9, 3}},
        {"seconds of its own pay no heed to the clock",
         ownSeconds(10),
         {{Then::Second, "9"}, {Then::ClockJumps, "9"}, {Then::Second, "8"}},
         {9, 8}},
        {"the count stops on the tick that finds nothing left",
         ownSeconds(2),
         {{Then::Second, "1"}, {Then::Second, "0"}, {Then::Second, "0"}},
         {1, 0}},
        {"a jump past the moment ends the count at the next tick",
         toMoment(3),
         {{Then::ClockJumps, "3"}, {Then::Second, "0"}, {Then::Second, "0"}},
         {0}},
        {"a moment already past calls back nothing at once, and ends in the next frame",
         toMoment(-5),
         {{Then::Frame, "0"}, {Then::Second, "0"}},
         {0}},
        {"nothing to count ends in the next frame too", ownSeconds(-3), {{Then::Frame, "0"}}, {0}},
        {"a half-second interval ticks twice a second",
         [](CountdownLabel& label, int64_t&) {
             // Each tick takes one off whatever its length, so 3 is down to 1 after a single
             // second.
             label.interval = 0.5f;
             label.countDown(3);
         },
         {{Then::HalfSecond, "2"}, {Then::HalfSecond, "1"}},
         {2, 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Back to the reading `SetUp` began with, so server time is `kNow` again for every case.
        clock->ms = 1'800'000'000'000;
        auto* label = scene->add(CountdownLabel::create());
        label->formatter = [](int left) { return std::to_string(left); };
        std::vector<int> ticks;
        label->onTick = [&ticks](int left) { ticks.push_back(left); };
        int64_t moment = 0;
        test.start(*label, moment);
        // Starting sets the text but calls nothing back; the first callback waits for a tick.
        EXPECT_TRUE(ticks.empty());
        for (const auto& [then, text] : test.steps) {
            if (then == Then::Second || then == Then::HalfSecond) {
                const float seconds = then == Then::Second ? 1.f : 0.5f;
                // The clock moves before the frames, so the tick within them reads the new time.
                clock->ms += static_cast<int64_t>(seconds * 1000);
                StageTest::seconds(seconds);
            }
            if (then == Then::ClockJumps) clock->ms += 5'000;
            if (then == Then::Frame) frames(1);
            EXPECT_EQ(label->getString(), text);
        }
        EXPECT_EQ(ticks, test.ticks);
        // A label whose last callback was 0 has stopped; otherwise it still counts.
        EXPECT_EQ(label->isCounting(), ticks.empty() || ticks.back() != 0);
        // The callbacks refer to locals of this round, so the label must not tick on into the
        // next.
        label->removeFromParent();
    }
}

// The server may move the moment, as when an order's wait is put off.
TEST_F(CountdownLabelTest, AMovedMomentIsFollowedAtTheNextTick) {
    auto* label = scene->add(CountdownLabel::create());
    label->formatter = [](int left) { return std::to_string(left); };
    int64_t moment = kNow + 60;
    label->countTo([&moment] { return moment; });
    EXPECT_EQ(label->getString(), "60");
    moment += 3600;
    clock->ms += 1'000;
    seconds(1);
    // 60 + 3600 - 1.
    EXPECT_EQ(label->getString(), "3659");
}

}  // namespace
