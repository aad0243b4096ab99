/*
 * Exercises the garden's data: the bee album, the flower store and the plots of land. The fixture
 * fills the shared GardenDataManager with two bees, and the tests change it through its own
 * methods and read the result back from its lists. Plots are scene nodes as well as entries of the
 * manager, so time passed with seconds drives them.
 */
#include <gtest/gtest.h>

#include "StageTest.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "garden/GardenDataManager.h"
#include "garden/SecretGardenLand.h"

namespace {

constexpr int kBee = 4001;

class GardenDataTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        data.beeList = {{.id = kBee, .fower1 = 3001, .fower2 = BeeInfo::kNoFlower}, {.id = 4002}};
    }
    void TearDown() override {
        // Both managers are singletons that outlive the test, so whatever it put into them is
        // cleared before the next one starts.
        data.beeList.clear();
        data.clearGardenLandData();
        PlayerDataManager::getInstance()->beeList.clear();
        StageTest::TearDown();
    }

    // The state is one of the land's named states or, for a sown plot, the id of its flower. The
    // plot is registered under its id and also joins the scene, where its timers can run.
    SecretGardenLand* addPlot(int id, int state, int row, int column) {
        auto* land = construct<SecretGardenLand>();
        land->initGardenLand(id, state, 0, 0);
        land->initGardenLandPoint(row, column);
        data.saveGardenLand(id, land);
        scene->addChild(land);
        return land;
    }

    GardenDataManager& data = *GardenDataManager::getInstance();
};

}  // namespace

TEST_F(GardenDataTest, KeepsTheHeaviestCatchAndOnlyItsNewCups) {
    data.setBeeInfo(BeeInfo::caught(kBee, 1200, 0));
    data.setBeeInfo(BeeInfo::caught(kBee, 900, 2));  // lighter: not even its gold cup counts
    // A reference into the list: the later checks see each change because the entry is updated in
    // place.
    const BeeInfo& entry = data.beeList.front();
    EXPECT_TRUE(entry.isGet);
    EXPECT_EQ(entry.weightStr, "1.200g");
    EXPECT_FALSE(entry.jin);

    // The reward is taken before the heavier catch arrives, to show that the new record is merged
    // into the entry and does not replace it whole.
    data.setBeeCupInfo(kBee, BeeInfo::Bronze);
    // A third argument of 1 sets tong and yin but not jin; 2 sets jin as well.
    data.setBeeInfo(BeeInfo::caught(kBee, 1500, 1));
    EXPECT_EQ(entry.weightInt, 1500);
    EXPECT_EQ(entry.weightStr, "1.500g");
    EXPECT_TRUE(entry.tong && entry.yin && !entry.jin);
    EXPECT_FALSE(entry.mayClaim(BeeInfo::Bronze)) << "a reward taken stays taken";
    EXPECT_TRUE(entry.mayClaim(BeeInfo::Silver));
    EXPECT_EQ(entry.fower1, 3001);
    EXPECT_FALSE(data.beeList.back().isGet);

    data.setBeeInfo(BeeInfo::caught(9999, 100, 0));  // no such bee in the album
    EXPECT_EQ(data.beeList.size(), 2u);
}

TEST_F(GardenDataTest, OwnedBeesFillTheAlbumWithTheirFlowersKept) {
    BeeInfo owned = BeeInfo::caught(kBee, 250, 2);
    owned.jinGet = true;
    PlayerDataManager::getInstance()->beeList = {owned};
    data.fixBeeInfo();
    const BeeInfo& entry = data.beeList.front();
    EXPECT_TRUE(entry.isGet && entry.jin && entry.jinGet);
    EXPECT_EQ(entry.weightStr, "0.250g");
    // The flowers come from the album's entry, the weight and cups from the owned bee.
    EXPECT_EQ(entry.fower2, BeeInfo::kNoFlower);
}

TEST_F(GardenDataTest, TheFlowerStoreCountsEveryFlower) {
    data.storeHouseSave(3001, 3);
    data.storeHouseSave(3002, 1);
    EXPECT_TRUE(data.useStorHouseFlower(3002, 1));
    EXPECT_FALSE(data.useStorHouseFlower(3003, 1));
    EXPECT_EQ(data.getStorHouseFlowerNum(3002), 0);
    EXPECT_EQ(data.getFlowerStoreHouseNowLen(), 3);
    // Using up 3002 leaves its entry in the list with a count of 0, while the total falls from 4
    // to 3.
    EXPECT_EQ(data.flowers.size(), 2u);
}

TEST_F(GardenDataTest, FindsPlotsByCellAndTheNextToOpen) {
    addPlot(5, SecretGardenLand::Open, 3, 4);
    addPlot(7, SecretGardenLand::Locked, 1, 4);
    // Saved after plot 7 on purpose: the next to open is 6, whatever the order of saving. The
    // result is a plot's id, and 0 once none is locked.
    addPlot(6, SecretGardenLand::Locked, 2, 4);
    EXPECT_EQ(data.getGardenOpenLandNum(), 6);
    EXPECT_EQ(data.getGardenLandRowAndColumn(1, 4)->getId(), 7);
    EXPECT_EQ(data.getGardenLandRowAndColumn(1, 3), nullptr);
    EXPECT_EQ(data.getGardenLand(8), nullptr);
    EXPECT_EQ(data.getGardenLandNum(), 3);

    data.getGardenLand(6)->changeState(SecretGardenLand::Open);
    data.getGardenLand(7)->changeState(SecretGardenLand::Open);
    EXPECT_EQ(data.getGardenOpenLandNum(), 0);
}

TEST_F(GardenDataTest, ACaughtBeeLeavesThePlotToRestForHalfAnHour) {
    SecretGardenLand* land = addPlot(5, 3001, 3, 4);
    EXPECT_EQ(land->getUseState(), SecretGardenLand::Sown);
    land->cropLandSetBeeModelId(kBee);
    seconds(6.1f);
    EXPECT_EQ(land->getUseState(), SecretGardenLand::BeePresent);

    land->harvestGardenLand();
    EXPECT_EQ(land->getState(), SecretGardenLand::Resting);
    EXPECT_EQ(land->getRestEnd(), Tools::getServerTimer() + SecretGardenLand::kRestSeconds);
    // The two states differ: the stored one says the plot rests, while the one for use is already
    // idle.
    EXPECT_EQ(land->getUseState(), SecretGardenLand::Idle);
}
