#include <gtest/gtest.h>

#include "FarmSceneTest.h"
#include "component/MovieClip.h"
#include "data/GameIds.h"
#include "data/MapDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/topbar/MainInfo.h"
#include "map/cloud/SmallCloud.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/EffectLayer.h"
#include "map/layers/IncreaseItemProgress.h"
#include "map/objects/BuildingBase.h"
#include "map/objects/BuildingServerData.h"
#include "map/transport/Balloon.h"

namespace {
class FarmObjectLayerTest : public FarmSceneTest {
protected:
    static BuildingLayer* objects() { return LayerManager::getInstance()->buildingLayer; }

    static Sprite* markOf(const Node* layer) {
        for (Node* child : layer->getChildren()) {
            if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->getPictureName() == "ui_hd_2088.png") {
                return sprite;
            }
        }
        return nullptr;
    }
};
}  // namespace

// A second look at the task after its leaving second leaves alone what the first look started: the balloon waiting
// at the station still flies away when its leaving check comes round.
TEST_F(FarmObjectLayerTest, ABalloonLookedAtAgainAfterItsTimeStillLeaves) {
    FireBalloonInfo& task = PlayerDataManager::getInstance()->fireBalloon;
    const int now = Tools::getServerTimer();
    task.arriveTime = now - 60;
    task.leaveTime = now + 1;
    task.arriveAtOnce = false;
    task.taskRunning = true;
    objects()->startFireBalloon();
    ASSERT_NE(objects()->balloon, nullptr);
    EXPECT_TRUE(objects()->balloon->isArrived()) << "its arrival has passed: it waits at the station";

    task.leaveTime = now;
    objects()->startFireBalloon();
    EXPECT_FALSE(task.taskRunning);
    EXPECT_TRUE(objects()->balloon->isArrived());
    seconds(1);
    EXPECT_FALSE(objects()->balloon->isArrived()) << "the first look's leaving check sent it away";
}

// The event mark bobs over the event building; where there is none it stands still at the layer's corner.
TEST_F(FarmObjectLayerTest, TheEventMarkBobsOnlyOverItsBuilding) {
    objects()->viewActivitiesMark(true);
    const Sprite* mark = markOf(objects());
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getPosition(), Point{});
    EXPECT_EQ(mark->getRunningActionCount(), 0u);
    objects()->viewActivitiesMark(false);
    EXPECT_EQ(markOf(objects()), nullptr);

    BuildingBase* board = BuildingLayer::buildingFactory(
        BuildingServerData{.onlyId = 901, .modelId = ModelId::kEventBuilding, .column = 20, .row = 10, .direction = 1});
    ASSERT_NE(board, nullptr);
    objects()->addChild(board);
    MapDataManager::getInstance()->addMapMaterial(board);
    ASSERT_EQ(MapDataManager::getInstance()->firstBuildingOf(ModelId::kEventBuilding), board);
    objects()->viewActivitiesMark(true);
    mark = markOf(objects());
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getPosition(), (board->getPosition() + Point{0, 200}));
    EXPECT_EQ(mark->getRunningActionCount(), 1u);
}

// A bar called back while it slides out comes in again, and reads its store afresh.
TEST_F(FarmObjectLayerTest, AStorageBarCalledWhileLeavingComesBack) {
    IncreaseItemProgress* bar = GameUILayer::current()->barnBar;
    ASSERT_NE(bar, nullptr);
    bar->eject();
    seconds(1);
    bar->setProgressInceaseValue(0, true);
    seconds(1.1f);
    ASSERT_EQ(bar->barState, IncreaseItemProgress::BarState::SlidingOut);
    bar->eject();
    EXPECT_EQ(bar->barState, IncreaseItemProgress::BarState::SlidingIn);
    seconds(0.6f);
    EXPECT_EQ(bar->barState, IncreaseItemProgress::BarState::Shown);
}

// The cloud that comes when the level-up panel closes is drawn at once, not only after the helper's state arrives.
TEST_F(FarmObjectLayerTest, AnErrandCloudIsDrawnWhenItFirstComes) {
    if (objects()->smallCloud) objects()->removeChild(objects()->smallCloud);
    objects()->smallCloud.reset();
    objects()->initTomSystemView();
    ASSERT_NE(objects()->smallCloud, nullptr);
    const MovieClip* clip = objects()->smallCloud->getCloudMc();
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(clip->getData(), nullptr) << "the cloud plays its start clip";
}

// A gain flies to its own counter and lands beside the icon's middle: coins by the coin icon, experience (and any
// other id) by the star.
TEST_F(FarmObjectLayerTest, AFlyingGainLandsByItsCountersIcon) {
    GameUILayer* hud = GameUILayer::current();
    ASSERT_TRUE(hud && hud->mainInfo);
    const struct {
        int id;
        Point beside;
    } gains[] = {{ItemId::kCoin, {30, 30}}, {ItemId::kDiamond, {30, 30}}, {ItemId::kExperience, {20, 25}}};
    for (const auto& gain : gains) {
        Node* icon = hud->mainInfo->iconOf(gain.id);
        icon->setContentSize({40, 40});  // the middle apart from the corner, whatever pictures are at hand
        LayerManager::getInstance()->effectLayer->increaseResourece(gain.id, 5, {400, 300}, 0, false, true);
        seconds(1.25f);
        const Point expected = icon->getWorldPosition() + gain.beside;
        const MovieClip* landing = nullptr;
        for (Node* child : hud->getChildren()) {
            auto* clip = dynamic_cast<MovieClip*>(child);
            if (clip && clip->getClipName() == "expEffect01") landing = clip;
        }
        ASSERT_NE(landing, nullptr) << gain.id;
        EXPECT_NEAR(landing->getPositionX(), expected.x, 0.5f) << gain.id;
        EXPECT_NEAR(landing->getPositionY(), expected.y, 0.5f) << gain.id;
        seconds(2);
    }
}
