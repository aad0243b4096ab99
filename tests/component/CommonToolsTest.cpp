/*
 * Checks the shared helpers by their results: duration texts, bit tests, item counts, refused
 * words, shop tiers and z-order. The tests prepare the singletons they read, such as the player,
 * the config tables and the map model, before calling a helper.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "component/CommonTools.h"
#include "data/ConfigFileManager.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "map/animals/AnimalBase.h"

namespace {
PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }

TEST(CommonToolsTest, DurationsCountTheirSecondsOnlyWhereTheyShouldShow) {
    // Each unit's word becomes its first letter, which is what the expected texts are spelled
    // with.
    for (const char* unit : {"day", "hour", "min", "second"}) player().languageDoc[unit] = unit[0];
    const struct {
        int seconds;
        bool withDays;
        const char* text;
    } cases[] = {
        {3661, false, "1h1m1s"}, {3600, false, "1h0s"}, {90061, false, "25h1m1s"}, {90061, true, "1d1h1m"},
        {90, true, "1m"},        {45, true, "45s"},     {60, true, "1m0s"},        {0, true, "0s"},
    };
    // 90061 is 86400 + 3600 + 60 + 1. Without days the hours run on to 25; with days the seconds
    // are dropped. A zero minute is left out of "1h0s", while 60 keeps its "0s".
    for (const auto& c : cases) EXPECT_EQ(CommonTools::getTimeString(c.seconds, c.withDays), c.text) << c.seconds;
    EXPECT_EQ(CommonTools::getTimeString2(Tools::getServerTimer() - 5), "");
}

TEST(CommonToolsTest, BitsCountFromOneAndStoredDecorationsAddANegativeCount) {
    // 5 is 101 in binary, so bits 1 and 3 are set and bit 2 is not.
    EXPECT_TRUE(CommonTools::GetIntBoolean(5, 1));
    EXPECT_FALSE(CommonTools::GetIntBoolean(5, 2));
    EXPECT_TRUE(CommonTools::GetIntBoolean(5, 3));
    EXPECT_FALSE(CommonTools::GetIntBoolean(5, 0));
    // Bit 32 is the sign bit, the only one set in INT32_MIN. Positions 0 and 33 lie outside the
    // number and give false, even for -1 with all its bits set.
    EXPECT_TRUE(CommonTools::GetIntBoolean(INT32_MIN, 32));
    EXPECT_FALSE(CommonTools::GetIntBoolean(-1, 33));

    constexpr int kBench = 59901;
    EXPECT_EQ(CommonTools::getItemNum(kBench), 0);
    CommonTools::setItemNum(kBench, 3);
    // The number is added, not stored: 3 and then -1 leave 2.
    CommonTools::setItemNum(kBench, -1);
    EXPECT_EQ(CommonTools::getItemNum(kBench), 2);
}

// The words file has CR LF line ends and, like any hand-kept file, a blank line and a last line without its end.
TEST(CommonToolsTest, RefusedWordsIgnoreCapitalsOnlyInTheFirstFourLetters) {
    const std::string package = testing::TempDir() + "words/";
    std::filesystem::create_directories(package);
    std::ofstream(package + "mingan.txt", std::ios::binary) << "boss\r\n\r\nmod\r\nadmin";
    files::setFolders(package, testing::TempDir());
    // "BOSSY" is compared as "bossY" and holds "boss", but "xxMOD" becomes "xxmoD" and passes.
    // "Admin" shows that the unended last line is read. "gamemaster" passes only if the blank line
    // is not taken as a word, since every name contains an empty one.
    for (const char* name : {"BOSSY", "xxMOD", "Admin", "the mod", "gamemaster"}) {
        const bool refused =
            std::string(name) == "BOSSY" || std::string(name) == "Admin" || std::string(name) == "the mod";
        EXPECT_EQ(CommonTools::haveMin(name), refused) << name;
    }
    EXPECT_FALSE(CommonTools::haveMin("fine"));
}

// Rows of one id are tiers by the number owned; a full tier stays while the next needs a higher level.
TEST(CommonToolsTest, TheShopRowOfTheNextPurchaseFollowsTheNumberOwned) {
    constexpr int kCow = 19901;
    auto* tables = ConfigFileManager::getInstance();
    // Three tiers: up to 1 cow from level 1 for 100, up to 3 from level 5 for 300, up to 5 from
    // level 40 for 500.
    for (const auto& [max, level] : {std::pair{1, 1}, {3, 5}, {5, 40}}) {
        tables->addConfigFileModel(
            TableName::kAnimals,
            {.id = kCow, .type = ShopType::kAnimal, .level = level, .prices = {{{1, 100 * max}}}, .maxNum = max});
    }
    MapDataManager::cleanMapDataManagetInstance();
    std::vector<Ref<AnimalBase>> cows;
    // Only ever adds cows, under the keys 1, 2, 3 and so on; a smaller count changes nothing.
    const auto own = [&](int count) {
        while (std::ssize(cows) < count) {
            auto* cow = cows.emplace_back(engine::construct<AnimalBase>()).get();
            cow->modelId = kCow;
            MapDataManager::getInstance()->saveAnimalBase(static_cast<int>(cows.size()), cow);
        }
    };
    // `maxNum` differs in each row, so it tells which tier was chosen.
    const auto tier = [&] { return CommonTools::getCurrentModel(kCow)->maxNum; };
    player().level = 30;
    EXPECT_EQ(tier(), 1);
    own(1);
    EXPECT_EQ(tier(), 3);
    own(3);
    EXPECT_EQ(tier(), 3);  // the last tier needs level 40
    EXPECT_EQ(CommonTools::getItemMoneyById(kCow), (std::vector<int>{1, 300}));
    player().level = 40;
    EXPECT_EQ(tier(), 5);
    own(7);
    EXPECT_EQ(tier(), 5);  // past the last tier
    MapDataManager::cleanMapDataManagetInstance();
}
}  // namespace

TEST(CommonToolsTest, ANodeBroughtToTheFrontStandsBeforeEverySiblingWhateverItsZOrder) {
    Ref<Node> parent = Node::create();
    Node* layer = Node::create();
    parent->addChild(layer, 3);
    parent->addChild(Node::create(), 10000320);
    parent->addChild(Node::create(), 7);
    CommonTools::bringToFront(layer);
    // One above the highest sibling: 10000320 + 1.
    EXPECT_EQ(layer->getZOrder(), 10000321);
    CommonTools::bringToFront(layer);
    EXPECT_EQ(layer->getZOrder(), 10000321) << "already in front, it stays";
    CommonTools::addChildByZ(parent, Node::create());
    EXPECT_EQ(parent->getChildren().back(), layer) << "what comes later goes behind it";
}
