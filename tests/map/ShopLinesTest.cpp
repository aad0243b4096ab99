#include <gtest/gtest.h>

#include "data/ConfigFileManager.h"
#include "data/GameIds.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "hud/shop/ShopPanel.h"
#include "map/objects/BuildingBase.h"
#include "map/objects/BuildingServerData.h"
#include "map/shop/ItemObject.h"

namespace {

constexpr int kPen = 10003;

class ShopLinesTest : public testing::Test {
protected:
    void TearDown() override {
        placed_.clear();
        MapDataManager::cleanMapDataManagetInstance();
    }

    static void addRow(const char* table, ConfigFileModel row) {
        ConfigFileManager::getInstance()->addConfigFileModel(table, std::move(row));
    }

    // Puts `count` buildings of a model on the map.
    void place(int modelId, int count) {
        for (int i = 0; i < count; ++i) {
            Ref<BuildingBase> building = construct<BuildingBase>();
            building->initBuildingServerData({.onlyId = 100 + static_cast<int>(placed_.size()), .modelId = modelId});
            MapDataManager::getInstance()->addMapMaterial(building);
            placed_.push_back(building);
        }
    }

    std::vector<Ref<BuildingBase>> placed_;
};

}  // namespace

// The tiers of one item are rows of the same id; the line shows the tier that the player is filling, or the full
// one while the next still waits for a higher level.
TEST_F(ShopLinesTest, ALineShowsTheTierThatThePlayerIsFilling) {
    struct Case {
        int level;
        int owned;
        int shownMaxNum;
        int limit;
    };
    for (const Case& c : {Case{5, 1, 2, 2},     // below the first tier's maxNum: that tier
                          Case{5, 2, 2, 2},     // the first tier full, the next above the level: still the first
                          Case{12, 2, 4, 4},    // the next tier open: it is shown, and its maxNum is the limit
                          Case{12, 4, 4, 4},    // every tier full: the last
                          Case{0, 0, 2, 0}}) {  // no tier open yet: no limit
        ConfigFileManager::getInstance()->clear();
        PlayerDataManager::getInstance()->level = c.level;
        MapDataManager::cleanMapDataManagetInstance();
        placed_.clear();
        addRow(TableName::kFarmShop, {.id = kPen, .type = 1, .level = 1, .maxNum = 2});
        addRow(TableName::kFarmShop, {.id = kPen, .type = 1, .level = 10, .maxNum = 4});
        place(kPen, c.owned);

        const std::vector<ItemObject> lines = ItemObject::linesOfTab(ShopTab::Crops);
        ASSERT_EQ(lines.size(), 1u) << "level " << c.level << ", owned " << c.owned;
        EXPECT_EQ(lines[0].row->maxNum, c.shownMaxNum) << "level " << c.level << ", owned " << c.owned;
        EXPECT_EQ(lines[0].limit, c.limit) << "level " << c.level << ", owned " << c.owned;
        EXPECT_EQ(lines[0].owned, c.owned);
    }
}

// Decorations are listed when the shop sells them or some are in storage, sorted by level, and one bought with
// coins costs more for each already on the map.
TEST_F(ShopLinesTest, DecorationsAreListedWhenSoldOrStoredAndRiseInPrice) {
    PlayerDataManager::getInstance()->level = 20;
    addRow(TableName::kDecorations, {.id = 50010, .type = 5, .level = 8, .shop = 1});
    addRow(TableName::kDecorations, {.id = 50003, .type = 5, .level = 8, .shop = 1});
    addRow(TableName::kDecorations,
           {.id = 50020, .type = 5, .level = 2, .prices = {{{1, 100}}}, .upPrice = 30, .shop = 1});
    addRow(TableName::kDecorations, {.id = 50030, .type = 5, .level = 1});             // not sold, none stored
    addRow(TableName::kDecorations, {.id = 50040, .type = 5, .level = 1});             // not sold, but stored
    addRow(TableName::kDecorations, {.id = 50050, .type = 6, .level = 1, .shop = 1});  // not a shop type
    PlayerDataManager::getInstance()->storeBuildingNum[50040] = 1;
    place(50020, 2);

    std::vector<int> ids;
    for (const ItemObject& line : ItemObject::linesOfTab(ShopTab::Decorations)) ids.push_back(line.row->id);
    EXPECT_EQ(ids, (std::vector<int>{50040, 50020, 50003, 50010}));

    const auto lines = ItemObject::linesOfTab(ShopTab::Decorations);
    const auto rising = std::ranges::find(lines, 50020, [](const ItemObject& line) { return line.row->id; });
    ASSERT_NE(rising, lines.end());
    EXPECT_EQ(rising->priceOverride, 100 + 30 * 2);
    EXPECT_EQ(lines.front().priceOverride, ItemObject::kTablePrice);
}
