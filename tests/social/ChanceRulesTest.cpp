/*
 * Checks the rules of chance as plain functions, with no scene or player data: progress is turned
 * into a level, and a spin result into a cell of the wheel.
 */
#include <gtest/gtest.h>

#include "social/gacha/GachaRules.h"
#include "social/wheel/WheelRules.h"

TEST(GachaRulesTest, ProgressFallsIntoLevelsAndStartsOver) {
    const int cases[][4] = {{0, 1, 0, 80}, {79, 1, 79, 80}, {80, 2, 0, 100}, {999, 5, 399, 400}, {5000, 5, 400, 400}};
    for (const auto& [progress, number, within, step] : cases) {
        const gacha::Level level = gacha::levelAt(progress);
        EXPECT_EQ(std::tuple(level.number, level.progress, level.step), std::tuple(number, within, step)) << progress;
    }
    // 990 and 30 make 1020, past the 1000 at which the fifth level is full, and the surplus 20 is
    // not carried over.
    EXPECT_EQ(gacha::progressAfter(990, 30), 0);
}

TEST(WheelRulesTest, StopsOnThePrizeElseOnTheSlotElseOnTheFirstCell) {
    std::vector<ZhuanData> prizes;
    for (int entry = 1; entry <= wheel::kCells; ++entry) prizes.push_back({2000 + entry, 1});
    EXPECT_EQ(wheel::targetCell(prizes, {1, 2001, 1}), 9);
    // No prize has the amount 7, so slot 1 decides, which is the same cell 9.
    EXPECT_EQ(wheel::targetCell(prizes, {1, 2001, 7}), 9);
    EXPECT_EQ(wheel::targetCell(prizes, {99, 5, 5}), 0);
    prizes[5] = prizes[0];
    // With two equal prizes the later entry wins: the answer moves from cell 9 to cell 2.
    EXPECT_EQ(wheel::targetCell(prizes, {1, 2001, 1}), 2);
}
