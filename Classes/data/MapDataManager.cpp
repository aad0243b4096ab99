/*
 * Records which farm cells are taken and which buildings, animals, pets and visitors are present.
 * The grid stores an id per cell and `buildingMap` turns that id into an object, so a search
 * around a spot goes from cell to id to building. Registering a building and marking its cells are
 * separate steps: addMapMaterial leaves the grid alone and addMapInfo fills it, whereas
 * removeMapMaterial undoes both. Changes to single cells pass through setCell, which announces
 * each one as an event; the bulk fills with 0 are silent.
 */
#include "data/MapDataManager.h"

#include <utility>

#include "data/EventManager.h"
#include "data/Tools.h"
#include "map/animals/AnimalBase.h"
#include "map/objects/Land.h"
#include "map/pets/Pet.h"
#include "map/visitors/Visitor.h"

namespace {

std::unique_ptr<MapDataManager> instance;

// Row by row: row 2, column 3 is entry 2 * kColumns + 3. It does no range check, so the cell must
// already be known to lie on the grid.
constexpr int indexOf(int row, int column) { return row * grid::kColumns + column; }

// A missing key gives the type's empty value, such as 0 for a count or an empty list, and adds no
// entry, which lets const methods use it.
template <class Value>
Value valueOrNone(const std::map<int, Value>& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? Value() : found->second;
}

}  // namespace

MapDataManager* MapDataManager::getInstance() {
    if (!instance) instance = std::make_unique<MapDataManager>();
    return instance.get();
}

void MapDataManager::cleanMapDataManagetInstance() {
    logLine("MapDataManager::MapDataManager");
    instance.reset();
}

void MapDataManager::initMapData() {
    // Resets only the numbers and the grid, also from the constructor; the lists of placed objects
    // are emptied by cleanUpAllMapData.
    mapShift = -2;
    buildingOnlyIdMax = 0;
    mapLattice_.fill(0);
    mapWidth = 6000;
    mapHeight = 2100;
}

void MapDataManager::cleanUpAllMapData() {
    logLine("==================================");
    modelIdMap_.clear();
    const size_t destroyed = buildingMap.size();
    // The member is emptied before the loop starts, so whatever a removal sets off cannot change
    // the map being walked. The buildings stay alive in the moved-out map until the loop ends.
    for (const auto& [onlyId, building] : std::exchange(buildingMap, {})) building->removeFromParent();
    petMap.clear();
    logLine("========index:%d", destroyed);
    buildingNumMap_.clear();
    animalNumMap_.clear();
    animalMap.clear();
    visitorList.clear();
    // These are bare pointers that rely on `buildingMap` for their lifetime, so they must go in
    // the same call.
    buildingViewList.clear();
    productionBuildingIds.clear();
    animalHouseIds.clear();
    for (auto* nodes : {&borderNodes, &borderSigns}) {
        for (const Ref<Node>& node : std::exchange(*nodes, {})) node->removeFromParent();
    }
    mapLattice_.fill(0);
}

int MapDataManager::getMapValue(int row, int column) const {
    return grid::contains(row, column) ? mapLattice_[indexOf(row, column)] : -1;
}

void MapDataManager::setCell(int row, int column, int value) { setCell(row, column, value, value != 0); }

// `taken` goes only into the event, whose text is ordered taken, column, row; the grid keeps just
// `value`. The caller must have checked that the cell is on the grid.
void MapDataManager::setCell(int row, int column, int value, bool taken) {
    mapLattice_[indexOf(row, column)] = value;
    EventManager::dispatchEventData(events::kMapDataUpdate, format("%d,%d,%d", taken, column, row));
}

bool MapDataManager::footprintIsFree(int row, int column, int rows, int columns) const {
    if (!grid::contains(row, column)) return false;
    for (int r = row; r < row + rows; ++r) {
        for (int c = column; c < column + columns; ++c) {
            // Closed land blocks as well, since kClosedCell is 1 and so above 0. A footprint that
            // overhangs the edge fails too: two columns starting in the last one reach a cell
            // outside.
            if (!grid::contains(r, c) || getMapValue(r, c) > 0) return false;
        }
    }
    return true;
}

bool MapDataManager::monitorMapLatticeIsNull(const BuildingInteractData& data) const {
    return footprintIsFree(data.currentRow, data.currentColumn, data.rows, data.columns);
}

bool MapDataManager::detectingWhetherCanRotation(const BuildingBase* building) const {
    const BuildingInteractData& data = building->buildingData;
    // Rows and columns are passed swapped: a building of 2 by 3 is tested as 3 by 2 from the same
    // corner. Its own cells count as taken if they still hold its id, so they must be freed before
    // asking.
    return data.direction > 0 && footprintIsFree(data.currentRow, data.currentColumn, data.columns, data.rows);
}

void MapDataManager::addMapInfo(const BuildingInteractData& data) {
    if (!grid::contains(data.currentRow, data.currentColumn)) return;
    for (int row = data.currentRow; row < data.currentRow + data.rows; ++row) {
        for (int column = data.currentColumn; column < data.currentColumn + data.columns; ++column) {
            if (!grid::contains(row, column)) return;
            setCell(row, column, data.onlyId, true);
        }
    }
}

void MapDataManager::removeMapInfo(const BuildingInteractData& data) {
    // Frees the old position, not the current one, so a moved building gives up the cells it came
    // from. The cells are cleared whatever id they hold, so this must run before another building
    // is marked there.
    const int firstRow = std::min(data.oldRow, grid::kRows - 1);
    const int firstColumn = std::min(data.oldColumn, grid::kColumns - 1);
    for (int row = firstRow; row < firstRow + data.rows; ++row) {
        for (int column = firstColumn; column < firstColumn + data.columns; ++column) {
            if (grid::contains(row, column)) setCell(row, column, 0);
        }
    }
}

GridCell MapDataManager::getRandomClearing() const {
    std::vector<GridCell> free;
    for (int row = 0; row < grid::kRows; ++row) {
        for (int column = 0; column < grid::kColumns; ++column) {
            if (getMapValue(row, column) == 0) free.push_back({row, column});
        }
    }
    const int count = static_cast<int>(free.size());
    const int index = Tools::pxRandom(count);
    // With no free cell `count` is 0, so an index of 0 fails the test and (-1, -1) is returned
    // instead of reading an empty list.
    return index < count ? free[index] : GridCell{-1, -1};
}

void MapDataManager::resetBorderData(const std::vector<int>& closedAreaOfCell) {
    for (int i = 0; i < std::ssize(closedAreaOfCell); ++i) {
        // The list runs down each column in turn, beginning at the first expansion column: entry
        // kRows + 2 is row 2 of the second one.
        const int row = i % grid::kRows, column = grid::kFirstExpansionColumn + i / grid::kRows;
        const int value = getMapValue(row, column);
        // A negative value means the column is past the grid; later entries lie no further left,
        // so the rest of the list can be skipped.
        if (value < 0) break;
        // Cells that already agree are left alone and send no event. Closing overwrites any
        // occupant's id, while opening clears only cells marked closed, so ids on open land
        // survive.
        if (closedAreaOfCell[i] != 0 && value != kClosedCell) setCell(row, column, kClosedCell);
        if (closedAreaOfCell[i] == 0 && value == kClosedCell) setCell(row, column, 0);
    }
    // What stands on open land keeps its cells, also when that land was closed until now.
    for (const BuildingBase* building : buildingViewList) {
        const BuildingInteractData& data = building->buildingData;
        if (building->getCurrentIsDrag() || !grid::contains(data.currentRow, data.currentColumn)) continue;
        for (int row = data.currentRow; row < data.currentRow + data.rows; ++row) {
            for (int column = data.currentColumn; column < data.currentColumn + data.columns; ++column) {
                // Only cells reading 0 are filled. Closed cells keep their mark, other occupants
                // keep theirs, and cells outside read -1, so they never reach setCell.
                if (column >= grid::kFirstExpansionColumn && getMapValue(row, column) == 0)
                    setCell(row, column, data.onlyId);
            }
        }
    }
}

void MapDataManager::addMapMaterial(BuildingBase* building) {
    // The list only watches, so a building that loses its entry must leave it.
    if (buildingMap.contains(building->getOnlyId())) removeMapBuildingView(building->getOnlyId());
    ++buildingNumMap_[building->getModelId()];
    buildingMap[building->getOnlyId()] = building;
    addMapBuildignView(building);
}

void MapDataManager::removeMapMaterial(int onlyId) {
    removeMapBuildingView(onlyId);
    BuildingBase* building = getMapMaterial(onlyId);
    if (!building) return;
    --buildingNumMap_[building->getModelId()];
    // The id must leave this list too, or firstBuildingOf could pick a removed building and return
    // null while others of the model still stand.
    std::erase(modelIdMap_[building->getModelId()], onlyId);
    building->removeFromParent();
    removeMapInfo(building->buildingData);
    // Comes last because this entry keeps the building alive for the calls above.
    buildingMap.erase(onlyId);
}

BuildingBase* MapDataManager::getMapMaterial(int onlyId) const { return valueOrNone(buildingMap, onlyId); }

int MapDataManager::getMapBuildingNumModelID(int modelId) const { return valueOrNone(buildingNumMap_, modelId); }

std::vector<int> MapDataManager::getMapBuildingBaseModleId(int modelId) const {
    return valueOrNone(modelIdMap_, modelId);
}

BuildingBase* MapDataManager::firstBuildingOf(int modelId) const {
    const auto ids = modelIdMap_.find(modelId);
    return ids == modelIdMap_.end() || ids->second.empty() ? nullptr : getMapMaterial(ids->second.front());
}

void MapDataManager::saveMapBuildingBaseModelId(int modelId, const BuildingBase* building) {
    // Ids of 0 or less are not listed. addMapMaterial does not fill this list, so a building is
    // found by model only after this call.
    if (building->getOnlyId() > 0) modelIdMap_[modelId].push_back(building->getOnlyId());
}

void MapDataManager::addMapBuildignView(BuildingBase* building) { buildingViewList.push_back(building); }

void MapDataManager::removeMapBuildingView(int onlyId) {
    logLine("remove BuildingBaes");
    std::erase_if(buildingViewList, [onlyId](const BuildingBase* building) { return building->getOnlyId() == onlyId; });
}

// Looks at the square ring `radius` cells away, not at its inside. Radius 2 visits the 4 side
// middles, the 4 corners and then the 8 cells between, 16 in all.
std::vector<BuildingBase*> MapDataManager::aroundBuildingSeek(int row, int column, int radius, int modelId) const {
    std::vector<BuildingBase*> found;
    const auto look = [&](std::initializer_list<GridCell> offsets) {
        for (const GridCell& offset : offsets) {
            // Offsets beyond the edge are pulled back onto it, so near a border a building can be
            // listed more than once, as can one covering several cells.
            const int value = getMapValue(std::clamp(row + offset.row, 0, grid::kRows - 1),
                                          std::clamp(column + offset.column, 0, grid::kColumns - 1));
            BuildingBase* building = value > 0 ? getMapMaterial(value) : nullptr;
            if (building && building->getModelId() == modelId) found.push_back(building);
        }
    };
    look({{0, -radius}, {radius, 0}, {0, radius}, {-radius, 0}});
    for (int i = radius; i >= 1; --i) {
        look({{i, -radius}, {i, radius}, {-i, radius}, {-i, -radius}});
        // At i == radius these would be the corners again, which the line above has just visited.
        if (i != radius) look({{radius, -i}, {radius, i}, {-radius, i}, {-radius, -i}});
    }
    return found;
}

Land* MapDataManager::seekNextLand(const BuildingBase* building) const {
    const BuildingInteractData& data = building->buildingData;
    // Rings widen from 1, so nearness is counted in rings: a plot at offset (1, 1) is found before
    // one at (0, 2). Only plots of the same model are considered.
    for (int radius = 1; radius <= grid::kColumns; ++radius) {
        for (BuildingBase* found : aroundBuildingSeek(data.currentRow, data.currentColumn, radius, data.modelId)) {
            auto* land = dynamic_cast<Land*>(found);
            if (land && !land->whetherCanSow() && !land->whetherCanHarvest()) return land;
        }
    }
    return nullptr;
}

void MapDataManager::saveAnimalBase(int onlyId, AnimalBase* animal) {
    ++animalNumMap_[animal->modelId];
    animalMap.emplace(onlyId, animal);
}

void MapDataManager::removeAnimalBase(int onlyId) {
    const auto found = animalMap.find(onlyId);
    if (found == animalMap.end()) return;
    // The model id is read before the entry goes, as the entry may hold the last reference to the
    // animal.
    --animalNumMap_[found->second->modelId];
    animalMap.erase(found);
}

AnimalBase* MapDataManager::getAnimalBase(int onlyId) const { return valueOrNone(animalMap, onlyId); }

void MapDataManager::addMapPet(Pet* pet) { petMap[pet->getPetOnlyId()] = pet; }

Pet* MapDataManager::getPet(int onlyId) const { return valueOrNone(petMap, onlyId); }

int MapDataManager::getAnimalBaseNum(int modelId) const {
    // Pets are counted only when the model has no animals; the two numbers are never added
    // together.
    if (const int animals = valueOrNone(animalNumMap_, modelId)) return animals;
    return static_cast<int>(std::ranges::count_if(
        petMap, [modelId](const auto& entry) { return entry.second->getPetModelId() == modelId; }));
}

int MapDataManager::getMapAnimalBaseNum() const { return static_cast<int>(animalMap.size() + petMap.size()); }

int MapDataManager::mapAnimalOrPetOnlyAdd() const {
    const int onlyId = getMapAnimalBaseNum() + 1;
    logLine("Animal or Pet  is OnlyId:%d", onlyId);
    return onlyId;
}

void MapDataManager::addVisitorData(Visitor* visitor) { visitorList.emplace_back(visitor); }

void MapDataManager::removeVisitorData(Visitor* visitor) {
    // Matches the object and not its slot, because an old and a new guest can share a slot for a
    // while.
    std::erase_if(visitorList, [visitor](const Ref<Visitor>& listed) { return listed.get() == visitor; });
}

// The newest, since the slot's last guest may still be on the way out.
Visitor* MapDataManager::findVisitor(int elementId) const {
    for (auto visitor = visitorList.rbegin(); visitor != visitorList.rend(); ++visitor) {
        if ((*visitor)->getElementsOnlyID() == elementId) return *visitor;
    }
    return nullptr;
}

Point MapDataManager::visitorGetNeedItem(int elementId) {
    Visitor* visitor = findVisitor(elementId);
    // An empty slot gives a default Point and triggers nothing.
    if (!visitor) return {};
    visitor->visitorGetNeedItem();
    return visitor->getPosition();
}

void MapDataManager::visitorNotNeedItem(int elementId) {
    if (Visitor* visitor = findVisitor(elementId)) visitor->giveVisitorItemResult(false);
}

void MapDataManager::setVisitorWait(int elementId) {
    if (Visitor* visitor = findVisitor(elementId)) visitor->mainSceneWait();
}
