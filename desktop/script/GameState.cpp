/*
 * Writes the player's stores and the map's buildings and animals as text lines, and compares two
 * such lists. The values are read from the two manager singletons. The comparison is a set
 * difference and needs both lists in the same sorted order, which is how gameState returns its
 * lines.
 */
#include "desktop/script/GameState.h"

#include <algorithm>
#include <iterator>

#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "map/animals/AnimalBase.h"
#include "map/objects/Land.h"

namespace desktop {

std::vector<std::string> gameState() {
    const PlayerDataManager& player = *PlayerDataManager::getInstance();
    std::vector<std::string> lines;
    const auto add = [&lines](const char* name, int value) { lines.push_back(engine::format("%s %d", name, value)); };
    add("level", player.level);
    add("exp", player.nowExp);  // within the level; the login's total is not kept up
    add("coins", player.coins);
    add("diamonds", player.diamonds);
    add("gems", player.greenGems), add("gems.blue", player.blueGems);
    add("gems.purple", player.purpleGems), add("gems.orange", player.orangeGems);
    add("brand_coins", player.brandCoins);
    add("barn_capacity", player.maxCropNum);
    add("warehouse_capacity", player.goodsMaxNum);
    add("land", player.expansionMask);
    for (const auto& [id, count] : player.cropsMap) {
        // An entry with count 0 is left out, so a store that keeps such an entry equals one that
        // has none.
        if (count != 0) lines.push_back(engine::format("barn %d %d", id, count));
    }
    for (const auto& [id, count] : player.goodsMap) {
        if (count != 0) lines.push_back(engine::format("warehouse %d %d", id, count));
    }

    const MapDataManager& map = *MapDataManager::getInstance();
    for (const auto& [onlyId, building] : map.buildingMap) {
        const BuildingInteractData& where = building->buildingData;
        std::string line = engine::format("building %d model %d at %d,%d turned %d state %d", onlyId, where.modelId,
                                          where.currentRow, where.currentColumn, where.direction, where.state);
        // Only a Land that cannot be sown now gets a crop in its line; other buildings and free
        // plots end with their state.
        if (const auto* land = dynamic_cast<const Land*>(building.get()); land && !land->whetherCanSow()) {
            // A plot sped up to ripeness keeps no time, while a fresh login gives the time it ripened.
            line += land->whetherCanHarvest()
                        ? engine::format(" crop %d ripe", land->getCropId())
                        : engine::format(" crop %d ripens %d", land->getCropId(), land->getMatureTime());
        }
        lines.push_back(line);
    }
    for (const auto& [onlyId, animal] : map.animalMap) {
        lines.push_back(engine::format("animal %d model %d state %d ripe %d", onlyId, animal->modelId,
                                       static_cast<int>(animal->getState()), animal->getAnimalMatrueTime()));
    }
    // The order is that of text, not of numbers: "building 10" comes before "building 9". The
    // order of the maps above therefore does not matter.
    std::ranges::sort(lines);
    return lines;
}

// Both lists must be sorted. A changed value gives two lines: "coins 100" against "coins 120"
// yields "before: coins 100" and "after: coins 120". All the "before" lines come first. Equal
// states give an empty list.
std::vector<std::string> differences(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::vector<std::string> onlyBefore;
    std::vector<std::string> onlyAfter;
    std::ranges::set_difference(before, after, std::back_inserter(onlyBefore));
    std::ranges::set_difference(after, before, std::back_inserter(onlyAfter));
    std::vector<std::string> lines;
    for (const std::string& line : onlyBefore) lines.push_back("before: " + line);
    for (const std::string& line : onlyAfter) lines.push_back("after: " + line);
    return lines;
}

}  // namespace desktop
