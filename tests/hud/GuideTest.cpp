// The guide on the own farm without a server: which step a level runs, and how it waits for what is not there.

#include <gtest/gtest.h>

#include "FarmSceneTest.h"
#include "data/GameEvents.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "hud/guide/NewbieGuideController.h"

namespace {

class GuideTest : public FarmSceneTest {
protected:
    void SetUp() override {
        FarmSceneTest::SetUp();
        if (IsSkipped()) return;
        player->loginFlag5 = 1;
        guide = NewbieGuideController::getInstance();
        guide->isFirstDetection = false;
    }
    void TearDown() override {
        NewbieGuideController::cleanNewbeiGUideController();
        FarmSceneTest::TearDown();
    }

    // The player closes the guide's overlay or movie.
    static void closeOverlay() {
        customEvents().dispatch(events::kNewbieGuideFullClose);
        frames(2);
    }

    PlayerDataManager* player = PlayerDataManager::getInstance();
    NewbieGuideController* guide = nullptr;
};

// The spin wheel and the capsule machine have no farm object here: their camera never arrives, so the step stays at
// its camera, unfinished and with the gates shut, however long the player waits.
TEST_F(GuideTest, AStepWhoseMachineIsMissingWaitsAtItsCamera) {
    struct Case {
        int level;
        const char* step;
        int machine;
    };
    for (const Case& c :
         {Case{10, GuideStep::SpinWheel, ModelId::kSpinWheel}, Case{15, GuideStep::Gacha, ModelId::kCapsuleMachine}}) {
        SCOPED_TRACE(c.step);
        ASSERT_EQ(MapDataManager::getInstance()->firstBuildingOf(c.machine), nullptr);
        player->level = c.level;
        guide->newbieGuideDetectionStep();
        ASSERT_TRUE(guide->isStep(c.step));
        EXPECT_EQ(guide->getNewbieGuideNowSingleStepIndex(), 0);
        seconds(1);
        closeOverlay();
        EXPECT_EQ(guide->getNewbieGuideNowSingleStepIndex(), 1);

        seconds(5);
        EXPECT_TRUE(guide->isStep(c.step));
        EXPECT_EQ(guide->getNewbieGuideNowSingleStepIndex(), 1);
        EXPECT_EQ(guide->storedValue(c.step), 0);
        EXPECT_TRUE(guide->isGuiding);
        EXPECT_FALSE(guide->newbieGUideLegalOperation(GuideOperationCode::TouchLand));
    }
}

// A level without a step opens the gates again.
TEST_F(GuideTest, ALevelWithoutAStepOpensTheGates) {
    player->level = 10;
    guide->newbieGuideDetectionStep();
    ASSERT_TRUE(guide->isGuiding);
    player->level = 11;
    guide->newbieGuideDetectionStep();
    EXPECT_FALSE(guide->isGuiding);
    EXPECT_TRUE(guide->newbieGUideLegalOperation(GuideOperationCode::TouchLand));
}

// Which stored progress counts as finished: "not 0" takes any other value, even one below 0 that the server sent
// back; the decoration step only its own 3, so that a step marked 99 on entering the farm still runs.
TEST_F(GuideTest, EachStepCountsItsOwnProgressAsFinished) {
    struct Case {
        int level;
        const char* step;
        int stored;
        bool runs;
    };
    for (const Case& c : {Case{10, GuideStep::SpinWheel, 0, true}, Case{10, GuideStep::SpinWheel, -1, false},
                          Case{15, GuideStep::Gacha, 2, false}, Case{8, GuideStep::Decoration, 99, true},
                          Case{8, GuideStep::Decoration, 3, false}, Case{24, GuideStep::Mine, 2, true},
                          Case{24, GuideStep::Mine, 3, false}}) {
        SCOPED_TRACE(std::string(c.step) + " " + std::to_string(c.stored));
        guide->nowStepName.clear();
        guide->setUesrData(c.step, c.stored, false);
        player->level = c.level;
        guide->newbieGuideDetectionStep();
        EXPECT_EQ(guide->isStep(c.step), c.runs);
    }
}

}  // namespace
