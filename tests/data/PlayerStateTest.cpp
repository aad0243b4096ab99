/*
 * Exercises the player's money, experience, guides and seeds, the map grid, and the readers that
 * turn table files into rows. The tests work on shared singletons: they fill the managers directly
 * or write small files and run the loaders, then check the state left behind. Where announcements
 * matter, a listener is registered before the change and its count or texts are compared
 * afterwards. The fixtures reset the player data after each test, so changes to it don't reach the
 * next one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "MapTest.h"
#include "app/ResourceLoadManager.h"
#include "component/PanelManager.h"
#include "data/ConfigFileManager.h"
#include "data/EventManager.h"
#include "data/GameConfig.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"

namespace {

// Counts one event and keeps the data of the last one.
struct Heard {
    // The lambda holds this, so a Heard must stay where it was built and not be copied or moved.
    // Members are initialised in declaration order, which has count and texts ready before the
    // listener is registered; keep id last.
    explicit Heard(std::string_view name)
        : id(EventManager::addEventListenerManager(name, [this](const Event& event) {
              ++count;
              texts.push_back(event.text());
          })) {}
    ~Heard() { EventManager::removeEventListener(id); }
    int count = 0;
    std::vector<std::string> texts;
    ListenerId id;
};

class PlayerState : public testing::Test {
protected:
    // The panel manager gets its layer before the director takes the scene and runs one step, so a
    // scene is in place when the test body starts.
    PlayerState() {
        scene = Scene::create();
        PanelManager::getInstance()->setLayer(scene);
        director().replaceScene(scene);
        director().step(0.02f);
    }
    ~PlayerState() override {
        PanelManager::getInstance()->closeAllPanel();
        director().reset();
        PlayerDataManager::resetInstance();
    }

    // Bound anew for each test, because gtest builds a fresh fixture object every time; the
    // reference is not to be used after resetInstance.
    PlayerDataManager& player = *PlayerDataManager::getInstance();
    Scene* scene = nullptr;
};

TEST_F(PlayerState, AChangeThatWouldGoBelowNothingIsRefusedWhole) {
    player.coins = 30;
    Heard money(events::kMoneyUpdate);
    // 30 - 31 would be -1, so the call returns -1, leaves the balance alone and sends no event.
    // Taking exactly 30 is allowed and ends at 0.
    EXPECT_EQ(player.moneyChangeType(MoneyType::kCoins, -31, true), -1);
    EXPECT_EQ(player.coins, 30);
    EXPECT_EQ(money.count, 0);
    EXPECT_EQ(player.moneyChangeType(MoneyType::kCoins, -30, true), 0);
    EXPECT_EQ(player.coins, 0);
    EXPECT_EQ(money.count, 1);

    EXPECT_EQ(player.moneyChangeType(8, 5, true), -1);
    // With false as the last argument the balance still changes, but no money event follows: the
    // count stays at 1 below.
    EXPECT_EQ(player.moneyChangeType(MoneyType::kBrandCoins, 5, false), 0);
    EXPECT_EQ(player.brandCoins, 5);
    EXPECT_EQ(player.getMoney(MoneyType::kBrandCoins), -1);
    EXPECT_EQ(money.count, 1);

    EXPECT_FALSE(player.moneyIsOk(MoneyType::kCoins, 0));
    EXPECT_TRUE(player.moneyIsOk(9, -100));
    EXPECT_TRUE(player.detectionMoneyTypeAdequate(MoneyType::kNone, 1000));
}

TEST_F(PlayerState, EnoughExperienceForThreeLevelsRaisesThreeLevelUps) {
    ConfigFileManager& tables = *ConfigFileManager::getInstance();
    // Levels 1 to 4 need 10, 20, 30 and 40. No row is added for level 5, and that gap is what
    // holds the player at level 4 later on.
    for (int level = 1; level <= 4; ++level) tables.addLevelInfoModel(level, {level, level * 10, 0});
    tables.addLevelInfoModel(kMaxLevel, {kMaxLevel, 1000, 0});
    player.level = 1;
    player.nowExp = 0;
    player.upDataNowLevelTopExp(1);
    Heard levelUps(events::kPlayerLevelUp);

    // Of these 65 points, 10, 20 and 30 pay for three levels, leaving 5 of the 40 that level 4
    // needs. One call sends a separate event for each level gained.
    player.addExp(10 + 20 + 30 + 5);
    EXPECT_EQ(player.level, 4);
    EXPECT_EQ(player.nowExp, 5);
    EXPECT_EQ(player.nowLevelTopExp, 40);
    EXPECT_EQ(levelUps.count, 3);

    // A reward far past what any level needs stops at the last row of the table, without wrapping round.
    player.addExp(std::numeric_limits<int>::max());
    EXPECT_EQ(player.level, 4);
    EXPECT_GT(player.nowExp, 0);

    player.level = kMaxLevel;
    player.nowExp = 0;
    player.addExp(5000);
    EXPECT_EQ(player.nowExp, 0);
    EXPECT_EQ(levelUps.count, 3);
}

TEST_F(PlayerState, TheGuideMoviesShownAreThoseUpToTheMovieLevel) {
    // The last number is compared with guideMovieLevel: a and b have 1 and are shown, c has 4 and
    // is held back.
    player.guideMovieList = {{"a", 1, 1}, {"b", 2, 1}, {"c", 3, 4}};
    player.guideMovieLevel = 1;
    const std::vector<NewGuildData> shown = player.getCurrentViewNewbeiGuide();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.back().id, 2);
}

TEST_F(PlayerState, TheNextLockedSeedIsTheFirstOfTheLowestLevel) {
    ConfigFileManager& tables = *ConfigFileManager::getInstance();
    const auto seed = [&](int id, int level) {
        ConfigFileModel row;
        row.id = id;
        row.type = ItemType::kSeed;
        row.level = level;
        tables.addConfigFileModel(TableName::kItems, row);
    };
    // At level 2 only seed 1 is unlocked. The lowest locked level is 5, shared by seeds 3 and 4,
    // and the one added first is appended. Seed 2 has a lower id but needs level 9.
    seed(1, 1);
    seed(2, 9);
    seed(3, 5);
    seed(4, 5);
    player.level = 2;
    std::vector<int> ids;
    for (const ConfigFileModel* row : player.nowCanPlantingSeeds()) ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector{1, 3}));

    player.level = 9;
    EXPECT_EQ(player.nowCanPlantingSeeds().size(), 4u);
}

class MapModel : public MapTest {};

TEST_F(MapModel, EachWrittenCellIsAnnouncedAndTheEdgeOfTheGridEndsTheFootprint) {
    Heard cells(events::kMapDataUpdate);
    map().addMapInfo(footprint(5, 7, 1, 1));
    // The text is the state, then column, then row. The state is 1 for taken and 0 for freed, not
    // the id written into the cell.
    EXPECT_EQ(cells.texts, (std::vector<std::string>{"1,7,5"}));

    // Row 35 lies outside the grid, so this 2 by 2 footprint writes just cells 34,10 and 34,11.
    // That brings the count from 1 to 3.
    map().addMapInfo(footprint(34, 10, 2, 2));
    EXPECT_EQ(cells.count, 3);
    EXPECT_EQ(map().getMapValue(34, 11), 7);

    BuildingInteractData moved = footprint(34, 20, 1, 1);
    // An old row of 40 is off the grid, yet the removal still empties 34,20, the current position.
    moved.oldRow = 40;
    map().addMapInfo(moved);
    map().removeMapInfo(moved);
    EXPECT_EQ(map().getMapValue(34, 20), 0);
    EXPECT_EQ(cells.texts.back(), "0,20,34");

    BuildingInteractData unnumbered = footprint(3, 3, 1, 1);
    unnumbered.onlyId = 0;
    map().addMapInfo(unnumbered);
    EXPECT_EQ(cells.texts.back(), "1,3,3") << "a placed footprint is taken, whatever its id";
}

TEST_F(MapModel, OneFreeCellIsNeverPicked) {
    // Fills the whole grid first, then frees the single cell 10,10 through the old position. The
    // result is the same -1,-1 that stands for no cell.
    map().addMapInfo(
        {.onlyId = 3, .currentRow = 0, .currentColumn = 0, .rows = grid::kRows, .columns = grid::kColumns});
    map().removeMapInfo({.onlyId = 3, .oldRow = 10, .oldColumn = 10, .rows = 1, .columns = 1});
    const GridCell none = map().getRandomClearing();
    EXPECT_EQ(none.row, -1);
    EXPECT_EQ(none.column, -1);
}

// The readers, on a package of small tables.
class TableFiles : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::path(testing::TempDir()) / "tables";
        std::filesystem::create_directories(folder);
        files::setFolders(folder.string() + "/", testing::TempDir());
    }
    void TearDown() override { PlayerDataManager::resetInstance(); }

    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // loader opens the file. An existing file is overwritten.
    void write(const std::string& name, const std::string& text) const { std::ofstream(folder / name) << text; }

    std::filesystem::path folder;
    PlayerDataManager& player = *PlayerDataManager::getInstance();
};

TEST_F(TableFiles, RowsAreConvertedAndFilteredAsTheirTablesSay) {
    write("sys_farmshopitem.txt", R"({"data":[{"iId":"10101","sAnimalId":"20001"},
                                              {"iId":"10102","sAnimalId":"20001,20002"}]})");
    // The time is multiplied by 60 on loading, so 30 becomes 1800.
    write("sys_achievement.txt", R"({"data":[{"id":"5","level":"1","time":"30"}]})");
    write("sys_newPlayerGuide.txt", R"({"data":[{"id":"0","sname":"none"},{"id":"2","sname":"two"}]})");
    // The list is read in pairs of item and count: 2019,50 and 90034,10. The row of type other is
    // dropped.
    write("sys_recharge_award.txt", R"({"data":[{"umthingn":"2019,50,90034,10","type":"android"},
                                                {"umthingn":"2019,50","type":"other"}]})");
    // Row 2 costs 0 and goes to the coin packs whatever its platform. Row 3 becomes an offer,
    // while row 1 has a price but another platform and lands in neither list.
    write("sys_paymoney.txt", R"({"data":[{"id":"1","rmb":"6","platform":"other"},
                                          {"id":"2","rmb":"0","platform":"other"},
                                          {"id":"3","rmb":"6","platform":"android"}]})");
    // The first entry matches no row and must not keep the second from being applied. This file is
    // loaded last, when row 10101 already exists.
    write("hit_area.txt", "b99999,1,2:b10101,3,4");
    // The obstacle table has its own key and none of the shop columns.
    write("sys_mapexpend.txt", R"({"data":[{"id":"60001","iId":"7","iType":"3","iPriceType1":"1","iPrice1":"5",
                                           "area":"2*1","removeID":"2001"}]})");
    ResourceLoadManager::loadFarmShopItemConfigJson();
    ResourceLoadManager::loadMapExpendJson();
    ResourceLoadManager::loadChengJiu();
    ResourceLoadManager::loadNewGuild();
    ResourceLoadManager::loadRechargeAwardData();
    ResourceLoadManager::loadChongZhiData();
    ResourceLoadManager::loadBuildingAreaString();

    const ConfigFileManager& tables = *ConfigFileManager::getInstance();
    const ConfigFileModel* single = tables.getFileModeFileName(TableName::kFarmShop, 10101, 3);
    const ConfigFileModel* pair = tables.getFileMode(10102);
    // ASSERT ends the test here if a row is missing, before the pointers are followed.
    ASSERT_TRUE(single && pair);
    EXPECT_EQ(single->animalId, 20001);
    EXPECT_TRUE(single->animalIds.empty());
    EXPECT_EQ(single->hitArea, (std::vector{3, 4}));
    EXPECT_EQ(pair->animalIds, (std::vector{20001, 20002}));
    const ConfigFileModel* obstacle = tables.getFileMode(60001);
    ASSERT_TRUE(obstacle);
    EXPECT_FALSE(tables.getFileMode(7));
    EXPECT_EQ(obstacle->type, 0);
    EXPECT_EQ(obstacle->prices[0].type, 0);
    EXPECT_EQ(obstacle->area, "2*1");
    EXPECT_EQ(obstacle->removeId, 2001);

    ASSERT_EQ(player.chengJiuRows.size(), 1u);
    EXPECT_EQ(player.chengJiuRows[0].time, 1800);
    ASSERT_EQ(player.guideMovieList.size(), 1u);
    EXPECT_EQ(player.guideMovieList[0].id, 2);
    ASSERT_EQ(player.rechargeAwards.size(), 1u);
    ASSERT_EQ(player.rechargeAwards[0].size(), 2u);
    EXPECT_EQ(player.rechargeAwards[0][1].itemId, 90034);
    EXPECT_EQ(player.rechargeAwards[0][1].count, 10);
    ASSERT_EQ(player.coinPacks.size(), 1u);
    EXPECT_EQ(player.coinPacks[0].id, 2);
    ASSERT_EQ(player.rechargeOffers.size(), 1u);
    EXPECT_EQ(player.rechargeOffers[0].id, 3);
}

TEST_F(TableFiles, ASwitchWrittenAsTextReadsNothing) {
    // Only the whole number is read. Text, a fraction and an absent key all give 0, so a caller
    // can't tell them from a stored 0.
    write("GameConfig.txt", R"({"Game_Width": 960, "Game_Music": "1", "Game_debug": 1.5})");
    GameConfig config;
    config.initLoadGameConfigFile();
    EXPECT_EQ(config.getConfigInfo("Game_Width"), 960);
    EXPECT_EQ(config.getConfigInfo("Game_Music"), 0);
    EXPECT_EQ(config.getConfigInfo("Game_debug"), 0);
    EXPECT_EQ(config.getConfigInfo("Game_Height"), 0);
}

}  // namespace
