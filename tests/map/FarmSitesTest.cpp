#include <gtest/gtest.h>

#include "FarmSceneTest.h"
#include "component/MovieClip.h"
#include "data/GameIds.h"
#include "data/MapDataManager.h"
#include "hud/GameUILayer.h"
#include "hud/topbar/MainInfo.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/IncreaseItemProgress.h"
#include "map/objects/BuildingServerData.h"
#include "map/objects/SynthetiseBuliding.h"

namespace {
class FarmSitesTest : public FarmSceneTest {
protected:
    // A site of the mine, the balloon base or the garden gate, not built yet.
    static SynthetiseBuliding* site(int modelId) {
        BuildingBase* building = BuildingLayer::buildingFactory(
            BuildingServerData{.onlyId = 900, .modelId = modelId, .column = 24, .row = 12, .direction = 1, .state = 0});
        LayerManager::getInstance()->buildingLayer->addChild(building);
        return dynamic_cast<SynthetiseBuliding*>(building);
    }

    static Sprite* childShowing(const Node* parent, const std::string& pictureName) {
        for (Node* child : parent->getChildren()) {
            if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->getPictureName() == pictureName) {
                return sprite;
            }
        }
        return nullptr;
    }

    static MovieClip* giftBoxOf(const Node* building) {
        for (Node* child : building->getChildren()) {
            if (auto* clip = dynamic_cast<MovieClip*>(child)) return clip;
        }
        return nullptr;
    }
};
}  // namespace

// The scaffold and the gift box stand where the game places them for each site, measured from the drawing offset.
TEST_F(FarmSitesTest, EachSiteHasItsOwnScaffoldAndGiftBoxPlaces) {
    struct Case {
        int modelId;
        Point scaffold;  // with the drawing offset (x, y): as a function of it
        Point giftBox;
    };
    for (const int modelId : {ModelId::kMine, ModelId::kFireBalloon, ModelId::kGardenGate}) {
        SynthetiseBuliding* building = site(modelId);
        ASSERT_NE(building, nullptr) << modelId;
        const Point offset{building->buildingData.offsetX, building->buildingData.offsetY};
        const Case expected = modelId == ModelId::kMine
                                  ? Case{modelId, {-2 * offset.x, -offset.y}, offset + Point{50, -18}}
                              : modelId == ModelId::kFireBalloon ? Case{modelId, {-2 * offset.x, -offset.y}, {56, 0}}
                                                                 : Case{modelId, {-50, 75 - offset.y}, {-50, 50}};

        building->startEstablishBuilding(600);
        const Node* scaffold = childShowing(building, "90126.png");
        ASSERT_NE(scaffold, nullptr) << modelId;
        EXPECT_EQ(scaffold->getPosition(), expected.scaffold) << modelId;

        building->establishOverWaitStart();
        EXPECT_EQ(childShowing(building, "90126.png"), nullptr) << modelId;
        const MovieClip* box = giftBoxOf(building);
        ASSERT_NE(box, nullptr) << modelId;
        EXPECT_EQ(box->getPosition(), expected.giftBox) << modelId;
    }
}

// With our own offsets and clips, the scaffold and the gift box stand over the site's footprint (3 x 3 cells, whose
// bottom corner is the cell's point), not beside it: the rules above place them from the drawing offset.
TEST_F(FarmSitesTest, TheScaffoldAndTheGiftBoxStandOnTheSite) {
    constexpr float kHalfWidth = 180;  // three cells to each side of the bottom corner
    for (const int modelId : {ModelId::kMine, ModelId::kFireBalloon, ModelId::kGardenGate}) {
        SynthetiseBuliding* building = site(modelId);
        ASSERT_NE(building, nullptr) << modelId;
        const Node* layer = building->getParent();
        const Point corner{(building->buildingData.currentRow - building->buildingData.currentColumn) * 60.f,
                           (building->buildingData.currentRow + building->buildingData.currentColumn) * 30.f};
        const auto fromCorner = [&](const Node* child) {
            return layer->convertToNodeSpace(building->convertToWorldSpace(child->getPosition())) - corner;
        };

        building->startEstablishBuilding(600);
        const Node* scaffold = childShowing(building, "90126.png");
        ASSERT_NE(scaffold, nullptr) << modelId;
        EXPECT_LE(std::abs(fromCorner(scaffold).x), 60) << modelId << ": the scaffold stands over the middle";
        EXPECT_LE(std::abs(fromCorner(scaffold).y - 40), 40) << modelId;

        building->establishOverWaitStart();
        const MovieClip* box = giftBoxOf(building);
        ASSERT_NE(box, nullptr) << modelId;
        EXPECT_LE(std::abs(fromCorner(box).x), kHalfWidth / 2) << modelId << ": the gift box stands on the site";
        EXPECT_LE(std::abs(fromCorner(box).y - 20), 40) << modelId;

        building->startUseBuildnig();
        ASSERT_NE(giftBoxOf(building), nullptr) << modelId;
        EXPECT_LE(std::abs(fromCorner(giftBoxOf(building)).x), kHalfWidth / 2) << modelId << ": and opens there";
    }
}

TEST_F(FarmSitesTest, TheGardenGateTakesTouchesOnItsScaffold) {
    SynthetiseBuliding* gate = site(ModelId::kGardenGate);
    ASSERT_NE(gate, nullptr);
    gate->startEstablishBuilding(600);
    Sprite* scaffold = childShowing(gate, "90126.png");
    ASSERT_NE(scaffold, nullptr);
    scaffold->setContentSize({240, 200});  // the picture's size; these tests read no pictures
    EXPECT_EQ(gate->getBuildingRect(), (Rect{278, 23, 0, 100}));

    // A point of the scaffold's own space counts when, 150 to its left, it lies in the scaffold's box in the gate.
    const Rect box = scaffold->getBoundingBox();
    const float firstX = box.minX() + 150, lastX = box.maxX() + 150;
    for (auto [local, hit] : {std::pair{Point{firstX + 10, box.minY() + 10}, true},
                              {{lastX - 10, box.maxY() - 10}, true},
                              {{lastX + 10, box.minY() + 10}, false},
                              {{firstX + 10, box.minY() - 10}, false}}) {
        Touch touch;
        touch.location = scaffold->convertToWorldSpace(local);
        const Point point = gate->getParent()->convertToNodeSpace(touch.location) - gate->getPosition();
        EXPECT_EQ(gate->containsTouchLocation(point, &touch), hit) << local.x << "," << local.y;
    }
    EXPECT_FALSE(gate->containsTouchLocation({}, nullptr)) << "without the touch, the scaffold takes none";
}

// Brand coins are no gems: like experience, they fly to the experience icon.
TEST_F(FarmSitesTest, OnlyCoinsDiamondsAndGemsFlyToTheirCounters) {
    const MainInfo* info = GameUILayer::current()->mainInfo;
    ASSERT_NE(info, nullptr);
    const Node* experience = info->iconOf(ItemId::kExperience);
    EXPECT_EQ(info->iconOf(ItemId::kBrandCoin), experience);
    EXPECT_EQ(info->iconOf(1001), experience);
    EXPECT_NE(info->iconOf(ItemId::kCoin), experience);
    EXPECT_NE(info->iconOf(ItemId::kDiamond), experience);
    EXPECT_NE(info->iconOf(ItemId::kCoin), info->iconOf(ItemId::kDiamond));
    for (int gem = ItemId::kGreenGem; gem <= ItemId::kOrangeGem; ++gem) {
        EXPECT_NE(info->iconOf(gem), experience) << gem;
        EXPECT_EQ(info->iconOf(gem), info->iconOf(ItemId::kGreenGem)) << gem;
    }
}

// A bar goes back only once it is fully out: an item that lands while it slides in leaves it out.
TEST_F(FarmSitesTest, TheStorageBarGoesBackOnlyFromItsShownPlace) {
    IncreaseItemProgress* bar = GameUILayer::current()->barnBar;
    ASSERT_NE(bar, nullptr);
    bar->eject();
    EXPECT_EQ(bar->barState, IncreaseItemProgress::BarState::SlidingIn);
    bar->setProgressInceaseValue(1, true);
    seconds(2);
    EXPECT_EQ(bar->barState, IncreaseItemProgress::BarState::Shown);

    ++bar->flyingItems;
    bar->setProgressInceaseValue(1, true);
    seconds(2);
    EXPECT_EQ(bar->barState, IncreaseItemProgress::BarState::Shown) << "an item still flies to it";

    --bar->flyingItems;
    bar->setProgressInceaseValue(1, true);
    seconds(0.9f);
    EXPECT_EQ(bar->barState, IncreaseItemProgress::BarState::Shown);
    seconds(0.2f);
    EXPECT_EQ(bar->barState, IncreaseItemProgress::BarState::SlidingOut);
    seconds(1);
    EXPECT_EQ(bar->barState, IncreaseItemProgress::BarState::Hidden);
}
