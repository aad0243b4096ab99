/*
 * Checks rules that work on plain arguments: speed-up prices, experience gain, area opening, path
 * smoothing and the design size. Experience and area rules get their level needs and open areas
 * through lambdas, so no tables or map have to be loaded first.
 */
#include "data/GameRules.h"

#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "data/Tools.h"

TEST(GameRules, ASpeedUpIsRoundedUpAndFreeWithoutADuration) {
    EXPECT_EQ(rules::waitSpeedUpPrice(3600), 3);
    EXPECT_EQ(rules::waitSpeedUpPrice(1), 1);
    EXPECT_EQ(rules::waitSpeedUpPrice(0), 0);
    EXPECT_EQ(rules::speedUpPrice(60, 5, 0), 0);
}

TEST(GameRules, ExperiencePassesSeveralLevelsButNoUnknownOne) {
    // A need of 0 marks level 4 as unknown, so the climb ends there even with 5000 points. For the
    // first call, 5 + 27 = 32; levels 1 and 2 take 10 and 20, leaving 2 at level 3.
    const auto needs = [](int level) { return level <= 3 ? 10 * level : 0; };
    const auto third = rules::addExperience({1, 5}, 27, needs);
    EXPECT_EQ(third.level, 3);
    EXPECT_EQ(third.exp, 2);
    EXPECT_EQ(rules::addExperience({1, 0}, 5000, needs).level, 4);
    EXPECT_EQ(rules::addExperience({kMaxLevel, 0}, 5000, needs).exp, 0);
}

TEST(GameRules, AnOuterAreaNeedsAnOpenNeighbour) {
    EXPECT_FALSE(rules::canOpenArea(10, [](int area) { return area == 2; }));
    EXPECT_TRUE(rules::canOpenArea(10, [](int area) { return area == 15; }));
    EXPECT_TRUE(rules::canOpenArea(18, [](int) { return false; }));
}

TEST(Tools, ARunAcrossTheScreenIsWalkedHalfATileHigherAndEndsOnItsLastCell) {
    std::vector<GridCell> path{{8, 2}, {7, 3}, {6, 4}};
    Tools::PathSmoothing state{.last = {5, 5}};
    std::vector<Point> targets;
    while (!path.empty() && targets.size() < 10) targets.push_back(Tools::getOptimizationPath(state, path));
    EXPECT_EQ(targets, (std::vector<Point>{{60, 330}, {120, 330}, {240, 330}, {300, 330}, {360, 300}}));
}

TEST(AppDelegate, TheDesignSizeFollowsTheFramesAspect) {
    EXPECT_NEAR(AppDelegate::designSizeFor({960, 640}, {1280, 720}).width, 1137.8, 0.1);
    EXPECT_EQ(AppDelegate::designSizeFor({960, 640}, {1024, 768}), Size(960, 720));
    EXPECT_EQ(AppDelegate::designSizeFor({0, 0}, {800, 480}), Size(800, 480));
}
