/*
 * Checks farm rules on hand-built data: queue timing, growth stages, fences, touch areas and the
 * icons of finished items. The time rules take the current time and a minutes-per-item function as
 * arguments, so each expected second can be worked out by hand. Tests that add borders or
 * buildings to a BuildingLayer also fill the shared MapDataManager, and clean it last so that
 * nothing reaches the next test.
 */
#include <gtest/gtest.h>

#include "component/KuoDiBorder.h"
#include "data/ConfigFileManager.h"
#include "data/MapDataManager.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/SynthesisItemViewLayer.h"
#include "map/menu/QueueStrip.h"
#include "map/objects/BuildingServerData.h"
#include "map/objects/FruitTree.h"
#include "map/objects/Land.h"
#include "map/objects/ProductionQueue.h"

namespace {
// An item takes as many minutes as its id says.
int minutesOfId(int itemId) { return itemId * 60; }
}  // namespace

// Item 10 ended 7 minutes ago, item 5 took 5 of them, and item 20 has been running for the other
// 2, so 18 remain. Settling again at the same moment hands out nothing twice.
TEST(ProductionQueueTest, CatchesUpAfterAnAbsence) {
    constexpr int kNow = 10000;
    ProductionQueue queue{{10, 5, 20}, kNow - 7 * 60};
    EXPECT_EQ(queue.settle(kNow, minutesOfId), (std::vector{10, 5}));
    EXPECT_EQ(queue.items, std::vector{20});
    EXPECT_EQ(queue.totalRemaining(kNow, minutesOfId), 18 * 60);
    EXPECT_TRUE(queue.settle(kNow, minutesOfId).empty());
}

// The next item starts at the moment of the speed-up, not at the old end of 600: 100 + 5 * 60 =
// 400. An empty queue answers 0.
TEST(ProductionQueueTest, ASpeedUpStartsTheNextItemInFull) {
    ProductionQueue queue{{10, 5}, 600};
    EXPECT_EQ(queue.finishFirst(100, minutesOfId), 10);
    EXPECT_EQ(queue.endTime, 400);
    EXPECT_EQ(queue.finishFirst(100, minutesOfId), 5);
    EXPECT_EQ(queue.finishFirst(100, minutesOfId), 0);
}

// Differs from settle on the same queue: the 2 minutes left over after item 5 are not credited to
// item 20.
TEST(QueueStripTest, TheStripDropsWhatTheOvershootCoversAndStartsTheNextInFull) {
    constexpr int kNow = 10000;
    // 7 minutes past the end of 10: the 5 minutes of item 5 are covered, the 20 of item 20 are not.
    ProductionQueue queue{{10, 5, 20}, kNow - 7 * 60};
    EXPECT_EQ(restartAfterDone(queue, kNow, minutesOfId), (std::vector{10, 5}));
    EXPECT_EQ(queue.items, std::vector{20});
    EXPECT_EQ(queue.endTime, kNow + 20 * 60) << "the next counts its full time from now";
    // An overshoot equal to the next item's time leaves that item in the queue.
    ProductionQueue exact{{10, 5}, kNow - 5 * 60};
    EXPECT_EQ(restartAfterDone(exact, kNow, minutesOfId), std::vector{10});
    EXPECT_EQ(exact.endTime, kNow + 5 * 60);
    ProductionQueue running{{10}, kNow + 1};
    EXPECT_TRUE(restartAfterDone(running, kNow, minutesOfId).empty());
    // An end time equal to now already counts as done; with nothing left to start, the end time
    // becomes 0.
    ProductionQueue last{{10}, kNow};
    EXPECT_EQ(restartAfterDone(last, kNow, minutesOfId), std::vector{10});
    EXPECT_EQ(last.endTime, 0);
}

// State 3 needs a remaining time of 0 or less: with one second left the crop is still in state 2.
// A total time of 0 gives 3 whatever remains.
TEST(LandTest, ACropIsRipeOnlyWhenItsTimeIsUp) {
    for (auto [remaining, state] : {std::pair{180, 0}, {150, 0}, {100, 1}, {30, 2}, {1, 2}, {0, 3}, {-5, 3}}) {
        EXPECT_EQ(Land::stateFor(remaining, 180), state) << remaining;
    }
    EXPECT_EQ(Land::stateFor(10, 0), 3);
}

// The exact middle, 300 of 600, already counts as HalfGrown. A cycle of 0 gives Ripe instead of a
// share of nothing.
TEST(FruitTreeTest, FruitIsHalfGrownFromTheMiddleOfTheCycle) {
    using enum FruitTree::Style;
    for (auto [remaining, style] : {std::pair{400, JustSet}, {300, HalfGrown}, {1, HalfGrown}, {0, Ripe}}) {
        EXPECT_EQ(FruitTree::styleFor(remaining, 600), style) << remaining;
    }
    EXPECT_EQ(FruitTree::styleFor(10, 0), Ripe);
}

// Each digit is one side of a block, 1 where a fence is drawn. Blocks 0 and 1 are one area, so
// neither fences the side between them. Blocks 1 and 2 differ, yet only block 1 draws there; a 1
// from block 2 as well would double the fence.
TEST(BuildingLayerTest, TwoClosedAreasShareOneFence) {
    std::vector<int> areas(560, 0);
    areas[0] = areas[1] = 1;
    areas[2] = 2;
    EXPECT_EQ(BuildingLayer::borderEdges(areas, 0), "0111");
    EXPECT_EQ(BuildingLayer::borderEdges(areas, 1), "1101");
    EXPECT_EQ(BuildingLayer::borderEdges(areas, 2), "1101");
}

// A new list replaces the old pieces together with their lit state. The reference to the manager's
// own list lets the test see each redraw.
TEST(BuildingLayerTest, TheBorderIsDrawnOnceForEachBlockOfTheLatestList) {
    Ref<BuildingLayer> layer = BuildingLayer::create();
    const auto& pieces = MapDataManager::getInstance()->borderNodes;
    std::vector<int> areas(560, 0);
    areas[0] = areas[1] = 1;
    layer->addBorder(areas);
    layer->setBorderFlash(1, true);
    layer->addBorder(areas);
    EXPECT_EQ(layer->getChildrenCount(), 2u);
    EXPECT_FALSE(pieces.front()->getChildren()[1]->isVisible());  // the lit overlay
    areas[0] = 3;
    areas[1] = 0;
    layer->addBorder(areas);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(static_cast<KuoDiBorder*>(pieces.front().get())->areaId, 3);
    MapDataManager::cleanMapDataManagetInstance();
}

// Tiers are rows of one id, looked up from 1. The hit area is added once, after both rows, and
// must reach both.
TEST(ConfigFileManagerTest, EveryPriceTierOfABuildingKeepsItsExtraTouchCells) {
    constexpr int kModel = 39990;
    ConfigFileManager* config = ConfigFileManager::getInstance();
    for (int tier = 0; tier < 2; ++tier) config->addConfigFileModel("tiers under test", {.id = kModel});
    config->addHitArea(kModel, {2, 1});
    for (int tier = 1; tier <= 2; ++tier) {
        EXPECT_EQ(config->getFileModeFileName("tiers under test", kModel, tier)->hitArea, (std::vector<int>{2, 1}));
    }
}

// Three by three cells make a diamond with corners at (0, 0), (-180, 90), (180, 90) and (0, 180);
// each hit lies 10 inside one of them.
TEST(BuildingBaseTest, AnOffsetPictureTakesTouchesOnItsWholeFootprint) {
    Ref<BuildingBase> building = construct<BuildingBase>();
    building->setBuildingOffestXY({-180, 0});
    building->initBuildingServerData({.onlyId = 5, .modelId = 29990, .direction = 1});
    building->setContentSize({360, 280});
    building->buildingData.rows = building->buildingData.columns = 3;
    // From the front corner: just behind it, the left and right corners, the back corner, and just in front of it.
    for (auto [at, hit] : {std::pair{Point{0, 10}, true},
                           {{-170, 90}, true},
                           {{170, 90}, true},
                           {{0, 170}, true},
                           {{0, -70}, false},
                           {{-200, 10}, false}}) {
        EXPECT_EQ(building->containsTouchLocation(at), hit) << at.x << "," << at.y;
    }
}

// The same onlyId at another place must leave one building, found at its new row, and no stray
// child in the layer.
TEST(BuildingLayerTest, AnObjectNamedAgainReplacesTheOneBefore) {
    Ref<BuildingLayer> layer = BuildingLayer::create();
    auto* map = MapDataManager::getInstance();
    const BuildingServerData plot{.onlyId = 7, .modelId = ModelId::kLand, .column = 20, .row = 10};
    ASSERT_TRUE(layer->addChildBuilding(plot));
    const size_t children = layer->getChildrenCount();
    ASSERT_TRUE(layer->addChildBuilding({.onlyId = 7, .modelId = ModelId::kLand, .column = 22, .row = 12}));
    EXPECT_EQ(layer->getChildrenCount(), children);
    EXPECT_EQ(map->getMapBuildingNumModelID(ModelId::kLand), 1);
    ASSERT_TRUE(map->getMapMaterial(7));
    EXPECT_EQ(map->getMapMaterial(7)->buildingData.currentRow, 12);
    MapDataManager::cleanMapDataManagetInstance();
}

// The halo marks each building's oldest finished item; ids of removed icons are not given out again, as an icon is
// found by its id.
TEST(SynthesisItemViewLayerTest, TheHaloPassesToTheSameBuildingsNextItemAndIdsStayUnique) {
    Ref<SynthesisItemViewLayer> layer = SynthesisItemViewLayer::create();
    Ref<BuildingBase> bakery = construct<BuildingBase>();
    Ref<BuildingBase> mill = construct<BuildingBase>();
    const auto partsOf = [&](int iconId) { return layer->getChildByTag(iconId)->getChildrenCount(); };

    const int firstBread = layer->addSynthesisItem(1021, bakery);
    const int feed = layer->addSynthesisItem(1029, mill);
    const int secondBread = layer->addSynthesisItem(1021, bakery);
    EXPECT_EQ(partsOf(feed), 3u);  // the item, its halo and its hint
    EXPECT_EQ(partsOf(secondBread), 1u);

    layer->removeSynthesisItem(firstBread);
    EXPECT_EQ(partsOf(secondBread), 3u);
    EXPECT_EQ(partsOf(feed), 3u);

    // An id taken from the number of icons could clash here: with ids 0, 1, 2 and the first
    // removed, the count of 2 is still in use.
    const int thirdBread = layer->addSynthesisItem(1021, bakery);
    EXPECT_NE(thirdBread, feed);
    EXPECT_NE(thirdBread, secondBread);
    EXPECT_EQ(layer->removeSynthesisItem(firstBread), Point());
}
