#pragma once

#include "Prelude.h"
#include "data/GameIds.h"

class AnimalBase;
class BuildingBase;
struct BuildingInteractData;
class Land;
class Pet;
class Visitor;

// The farm on screen: its occupancy grid and everything placed on it. Belongs to one login.
class MapDataManager {
public:
    // What the cells of land not yet bought hold.
    static constexpr int kClosedCell = 1;

    static MapDataManager* getInstance();
    static void cleanMapDataManagetInstance();
    MapDataManager() { initMapData(); }
    void initMapData();
    void cleanUpAllMapData();

    // The grid: 0 free, else the occupant's unique id; -1 outside.
    int getMapValue(int row, int column) const;
    bool monitorMapLatticeIsNull(const BuildingInteractData& data) const;
    bool detectingWhetherCanRotation(const BuildingBase* building) const;
    void addMapInfo(const BuildingInteractData& data);
    void removeMapInfo(const BuildingInteractData& data);
    // A free cell, or (-1, -1).
    GridCell getRandomClearing() const;
    void resetBorderData(const std::vector<int>& closedAreaOfCell);

    // Buildings
    void addMapMaterial(BuildingBase* building);
    void removeMapMaterial(int onlyId);
    BuildingBase* getMapMaterial(int onlyId) const;
    int getMapBuildingNumModelID(int modelId) const;
    std::vector<int> getMapBuildingBaseModleId(int modelId) const;
    // The first placed building of a model, or null.
    BuildingBase* firstBuildingOf(int modelId) const;
    void saveMapBuildingBaseModelId(int modelId, const BuildingBase* building);
    void addMapBuildignView(BuildingBase* building);
    void removeMapBuildingView(int onlyId);
    // The nearest plot that is still growing, or null.
    Land* seekNextLand(const BuildingBase* building) const;
    std::vector<BuildingBase*> aroundBuildingSeek(int row, int column, int radius, int modelId) const;

    // Animals and pets
    void saveAnimalBase(int onlyId, AnimalBase* animal);
    void removeAnimalBase(int onlyId);
    AnimalBase* getAnimalBase(int onlyId) const;
    void addMapPet(Pet* pet);
    Pet* getPet(int onlyId) const;
    int getAnimalBaseNum(int modelId) const;
    int getMapAnimalBaseNum() const;
    int mapAnimalOrPetOnlyAdd() const;

    // Visitors, by their slot
    void addVisitorData(Visitor* visitor);
    void removeVisitorData(Visitor* visitor);
    Point visitorGetNeedItem(int elementId);
    void visitorNotNeedItem(int elementId);
    void setVisitorWait(int elementId);

    static constexpr Point getMapLayerPoint() { return {3000, 0}; }
    static constexpr Rect getMapContentRect() { return {0, 0, 5160, 2550}; }
    static constexpr Rect getSecretGardenRect() { return {0, 0, 1920, 1080}; }
    float getMapWidth() const { return mapWidth; }

    int mapShift = 0;
    std::array<Point, 3> mapPoints;
    std::vector<Ref<Visitor>> visitorList;
    std::vector<BuildingBase*> buildingViewList;  // in placement order; kept alive by `buildingMap`
    int ownerId = 0;
    int buildingOnlyIdMax = 0;
    std::vector<int> productionBuildingIds;
    std::vector<int> animalHouseIds;
    std::map<int, Ref<Pet>> petMap;
    std::vector<Ref<Node>> borderNodes;
    std::vector<Ref<Node>> borderSigns;
    std::map<int, Ref<BuildingBase>> buildingMap;
    std::map<int, Ref<AnimalBase>> animalMap;
    float mapWidth = 0;
    float mapHeight = 0;

private:
    bool footprintIsFree(int row, int column, int rows, int columns) const;
    void setCell(int row, int column, int value);
    void setCell(int row, int column, int value, bool taken);
    Visitor* findVisitor(int elementId) const;

    std::array<int, grid::kRows * grid::kColumns> mapLattice_{};
    std::map<int, int> buildingNumMap_;
    std::map<int, int> animalNumMap_;
    std::map<int, std::vector<int>> modelIdMap_;
};
