/*
 * Works out what the player owns and what the next purchase costs. `getCurrentModel` finds an
 * item's base row, counts the ones on the map and picks a tier from the table that `shopTableOf`
 * names; `getItemMoneyById` turns that row into a price. Money and stored decorations are counters
 * in `PlayerDataManager`, which are handed out or changed in place.
 */
#include "component/CommonTools.h"
#include "data/ConfigFileManager.h"
#include "data/GameIds.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"

namespace {
constexpr int kFirstObstacle = 60001;
constexpr int kLastObstacle = 60112;
constexpr int kAnimalKind = 1;

std::string_view shopTableOf(const ConfigFileModel& row) {
    // The row's type is the index, so the order matters. Type 0 has an empty name.
    static constexpr std::string_view kByType[] = {{},
                                                   TableName::kFarmShop,
                                                   TableName::kAnimals,
                                                   TableName::kBuildings,
                                                   TableName::kTrees,
                                                   TableName::kDecorations,
                                                   TableName::kBuildings};
    // The id is tested before the type, so an obstacle gets its own table whatever its type.
    if (row.id >= kFirstObstacle && row.id <= kLastObstacle) return TableName::kObstacles;
    return row.type > 0 && row.type < std::ssize(kByType) ? kByType[row.type] : std::string_view();
}

int countOnMap(const ConfigFileModel& row) {
    return CommonTools::getItemNum(row.type == ShopType::kAnimal ? kAnimalKind : row.type, row.id);
}

/// A decoration for coins has one row, and a price that rises with every one placed.
bool hasRisingPrice(const ConfigFileModel& row) {
    return row.type == ShopType::kDecoration && row.prices[0].type == MoneyType::kCoins;
}
}  // namespace

int* CommonTools::getMoneyNum(int itemId) {
    // The id minus `kGreenGem` is the index, so the order must follow the item ids. The caller
    // gets a pointer to the live counter, and writing through it changes the player's money.
    static constexpr int PlayerDataManager::*kCounters[] = {
        &PlayerDataManager::greenGems,  &PlayerDataManager::blueGems, &PlayerDataManager::purpleGems,
        &PlayerDataManager::orangeGems, &PlayerDataManager::diamonds, &PlayerDataManager::coins};
    if (itemId < ItemId::kGreenGem || itemId > ItemId::kCoin) return nullptr;
    return &(PlayerDataManager::getInstance()->*kCounters[itemId - ItemId::kGreenGem]);
}

int CommonTools::getItemNum(int kind, int modelId) {
    const auto* map = MapDataManager::getInstance();
    return kind == kAnimalKind ? map->getAnimalBaseNum(modelId) : map->getMapBuildingNumModelID(modelId);
}

const ConfigFileModel* CommonTools::getCurrentModel(int itemId) {
    const auto* tables = ConfigFileManager::getInstance();
    const auto* base = tables->getFileMode(itemId);
    // An id without a base row ends here with null, before `base` is read.
    if (!base || base->type == 0 || hasRisingPrice(*base)) return base;

    // The rows of an id are tiers by the number owned. A full tier stays while the next needs a higher level.
    const auto& rows = tables->getConfigDate(shopTableOf(*base));
    const int owned = countOnMap(*base);
    const int level = PlayerDataManager::getInstance()->level;
    const ConfigFileModel* chosen = nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto* row = rows[i];
        if (row->id != itemId) continue;
        // Only the row directly after counts as the next tier, so the rows of an id must lie
        // together, with `maxNum` rising.
        const auto* next = i + 1 < rows.size() && rows[i + 1]->id == itemId ? rows[i + 1] : nullptr;
        // Takes the first tier with room, or the last one. With `maxNum` 2, 5 and 8, owning 3
        // picks the second tier and owning 9 the third.
        if (!chosen && (owned < row->maxNum || !next)) chosen = row;
        // Owning 2 in the same example keeps the first tier while the second needs a higher level.
        // As `chosen` is then set, the next round does not move on.
        if (next && owned == row->maxNum && next->level > level) chosen = row;
    }
    return chosen;
}

std::vector<int> CommonTools::getItemMoneyById(int itemId) {
    const auto* row = getCurrentModel(itemId);
    if (!row) return {};
    // An amount of 100 with an `upPrice` of 20 and 3 on the map gives 100 + 3 * 20 = 160.
    if (hasRisingPrice(*row)) return {MoneyType::kCoins, row->prices[0].amount + countOnMap(*row) * row->upPrice};
    return PlayerDataManager::getMoneyVec(row);
}

void CommonTools::setItemNum(int decorationId, int count) {
    logLine("cun jin qu ji ge zhuang shi pin %d", count);
    // `[]` adds a missing entry as 0, so a first count needs no special case.
    int& stored = PlayerDataManager::getInstance()->storeBuildingNum[decorationId];
    // With 5 stored, a count of -2 leaves 3, while a count of 2 replaces the 5 with 2.
    stored = count < 0 ? stored + count : count;
}

int CommonTools::getItemNum(int decorationId) {
    const auto& stored = PlayerDataManager::getInstance()->storeBuildingNum;
    // `find` adds no entry for a decoration that is only asked about.
    const auto found = stored.find(decorationId);
    return found == stored.end() ? 0 : found->second;
}
