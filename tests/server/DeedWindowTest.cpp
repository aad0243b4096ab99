/*
 * Feeds deeds to DeedWindow::add and reads back whether enough fell together, where add takes an
 * amount, a time in seconds, the number needed and the window in minutes.
 */
#include "server/features/DeedWindow.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    std::vector<int> deeds;  // seconds after the first
    bool met;
};

// Three deeds within 15 minutes.
TEST(DeedWindowTest, IsMetOnlyWhenEnoughDeedsFallWithinTheWindow) {
    const Case cases[] = {
        {"three at once", {0, 0, 0}, true},
        {"within the window", {0, 400, 900}, true},
        {"a little late for the clock", {0, 450, 903}, true},
        {"too slow", {0, 450, 904}, false},
        {"too few", {0, 10}, false},
        {"the latest three are quick", {0, 2000, 2100, 2200}, true},
        {"no three together", {0, 600, 1200, 1800}, false},
    };
    for (const Case& test : cases) {
        server::DeedWindow window;
        // Fifteen minutes are 900 seconds, and three more are tolerated: 903 meets the window, 904
        // does not.
        for (const int at : test.deeds) window.add(1, 1000 + at, 3, 15);
        EXPECT_EQ(window.met, test.met) << test.what;
        EXPECT_LE(window.times.size(), 3u) << test.what;
    }
}

TEST(DeedWindowTest, StaysMetAndCountsAnAmountAsThatManyDeeds) {
    server::DeedWindow window;
    // One call with an amount of 5 is enough for the three needed.
    window.add(5, 0, 3, 15);
    EXPECT_TRUE(window.met);
    // Far outside the window, yet met is not taken back.
    window.add(1, 99999, 3, 15);
    EXPECT_TRUE(window.met);
    server::DeedWindow none;
    none.add(0, 0, 3, 15);
    none.add(-1, 0, 3, 15);
    EXPECT_TRUE(none.times.empty());
}

}  // namespace
