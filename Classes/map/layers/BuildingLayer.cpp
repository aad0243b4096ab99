// The placed objects: making them, their depth, and which of them a touch hits.

#include "map/layers/BuildingLayer.h"

#include "component/LightNode.h"
#include "component/MovieClip.h"
#include "data/ConfigFileManager.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/Tools.h"
#include "map/animals/AnimalHouse.h"
#include "map/layers/MapDepth.h"
#include "map/layers/MapLayer.h"
#include "map/objects/BuildingServerData.h"
#include "map/objects/Decoration.h"
#include "map/objects/DisorderBuilding.h"
#include "map/objects/FruitTree.h"
#include "map/objects/Land.h"
#include "map/objects/SynthetiseBuliding.h"
#include "map/pets/Pet.h"
#include "map/pets/PetHouse.h"
#include "map/touch/BuildingTouchController.h"

namespace {
// The kind is the id divided by this, rounded down: 60105 / 10000 gives 6, a DisorderBuilding.
constexpr int kModelsPerKind = 10000;
constexpr int kFirstGroundPiece = 60101;
// The piece after this one, 60113, still takes the ground pieces' offset but is sorted by its cell
// like a placed object.
constexpr int kLastFlatGroundPiece = 60112;
constexpr int kLastGroundPiece = 60113;
constexpr Point kGroundPieceOffset{-60, 0};
constexpr int kTagStep = 10;

// Land and pet houses are picked out before the division, so their ids win over the kind they
// would fall under. Kind 7 yields null, which callers must expect; unlisted kinds become a plain
// BuildingBase.
BuildingBase* constructOfKind(int modelId) {
    if (modelId == ModelId::kLand) return construct<Land>();
    if (ModelId::isPetHouse(modelId)) return construct<PetHouse>();
    switch (modelId / kModelsPerKind) {
        case 1: return construct<AnimalHouse>();
        case 3: return construct<SynthetiseBuliding>();
        case 4: return construct<FruitTree>();
        case 5: return construct<Decoration>();
        case 6: return construct<DisorderBuilding>();
        case 7: return nullptr;
        default: return construct<BuildingBase>();
    }
}

// Common path of both factories, which differ in the source that readData reads and in fromRecord.
// The result is noted under its model id but has no parent yet; adding it to the layer is left to
// the caller.
BuildingBase* makeBuilding(int modelId, const std::function<void(BuildingBase&)>& readData, bool fromRecord) {
    BuildingBase* building = constructOfKind(modelId);
    if (!building) return nullptr;
    const bool groundPiece = modelId >= kFirstGroundPiece && modelId <= kLastGroundPiece;
    building->setBuildingOffestXY(groundPiece ? kGroundPieceOffset
                                              : ConfigFileManager::getInstance()->getBuildingOffset(modelId));
    readData(*building);
    building->setColor(colors::kWhite);
    if (auto* production = dynamic_cast<SynthetiseBuliding*>(building)) {
        production->autoSetEstablish();
        // The mine's and the gate's records are checked once more.
        if (fromRecord && (modelId == ModelId::kMine || modelId == ModelId::kGardenGate))
            production->autoSetEstablish();
    }
    MapDataManager::getInstance()->saveMapBuildingBaseModelId(modelId, building);
    return building;
}

// Keeps out records whose picture is not there. Trees, land, the gate and the special buildings
// pass without a look at the files. A multi-state model 30001 in state 2 needs b30001_2.png, but
// with a negative state it falls back to b30001.png; an animal house is judged by the picture
// ending in _b.
bool canBeDrawn(const BuildingServerData& record) {
    const int model = record.modelId;
    if (ModelId::isTree(model) || model == ModelId::kLand || model == ModelId::kGardenGate) return true;
    if (Tools::detectionSpecialBuilding(model)) return true;
    if (record.state >= 0 && Tools::detectionBuildigIsMultiState(model)) {
        return hasPicture(format("b%d_%d.png", model, record.state));
    }
    return hasPicture(format(Tools::detectionBuildigIsAnimalHoust(model) ? "b%d_b.png" : "b%d.png", model));
}

int depthOf(const BuildingInteractData& data) {
    if (data.modelId >= kFirstGroundPiece && data.modelId <= kLastFlatGroundPiece) return depth::kGround;
    // Objects with a smaller row and column stand in front. At row 10, column 12, with a footprint
    // of 2 by 3, the depth is kPlaced - 10 - 12 - 2, or kPlaced - 24.
    return depth::kPlaced - data.currentRow - data.currentColumn - std::min(data.rows, data.columns);
}

// The boards stand at fixed depths from the map list on; a board that is moved takes the depth of its cell.
std::optional<int> fixedDepthOf(int modelId) {
    if (modelId == ModelId::kOrderBoard) return depth::kOrderBoard;
    if (modelId == ModelId::kAdvertBoard || modelId == ModelId::kEventBuilding) return depth::kRoadside;
    return std::nullopt;
}
}  // namespace

BuildingLayer::~BuildingLayer() { logLine("~~~~~~~~~~~~~~~~BuildingLayer"); }

BuildingBase* BuildingLayer::buildingFactory(const BuildingServerData& record) {
    return makeBuilding(
        record.modelId, [&](BuildingBase& building) { building.initBuildingServerData(record); }, true);
}

BuildingBase* BuildingLayer::buildingFactory(const ConfigFileModel& row) {
    return makeBuilding(
        row.id, [&](BuildingBase& building) { building.initBuildingConfigData(row); }, false);
}

bool BuildingLayer::addChildBuilding(const BuildingServerData& record) {
    static int objectCounter = 0;
    // Tested before the removal below, so a record that can't be drawn leaves the object already
    // standing under its id alone.
    if (!canBeDrawn(record)) return false;
    // A list that comes again replaces what it named before, rather than standing a second copy over it.
    MapDataManager::getInstance()->removeMapMaterial(record.onlyId);
    BuildingBase* building = buildingFactory(record);
    // True although nothing was placed: false is kept for a lacking picture, not for a kind that
    // makes no object.
    if (!building) return true;

    addChild(building);
    nodeHierarchicalRanking(building);
    // Has to follow the ranking, which sets a depth from the cell and would overwrite the fixed
    // one.
    if (const auto fixed = fixedDepthOf(record.modelId)) building->setZOrder(*fixed);
    // The counter is static and isn't reset by a clean-up, so tags run on as 0, 10, 20 from one
    // farm to the next.
    building->setTag(kTagStep * objectCounter++);
    building->setName(format("object%d", record.onlyId));
    MapDataManager::getInstance()->addMapMaterial(building);
    return true;
}

// Puts a building from the shop under the finger, already in drag mode. It isn't entered in the
// map's cells or material list here, and its id is kNotBought, set after openDrag. kPlaced is the
// value that depthOf subtracts from, so the building is drawn before those ranked at positive
// cells.
void BuildingLayer::addNewBuilding(const Touch& touch, const ConfigFileModel& row) {
    BuildingBase* building = buildingFactory(row);
    if (!building) return;
    BuildingTouchController::getInstance()->takeNewBuilding(building);
    addChild(building);
    building->setBuildingPointXY(touch);
    building->openDrag();
    building->buildingData.onlyId = BuildingBase::kNotBought;
    building->setZOrder(depth::kPlaced);
}

// Depth and map cells are both taken from buildingData, so that must hold the new cell before this
// is called.
void BuildingLayer::nodeHierarchicalRanking(BuildingBase* building) {
    building->setZOrder(depthOf(building->buildingData));
    MapDataManager::getInstance()->addMapInfo(building->buildingData);
}

void BuildingLayer::buildingLayerAddPet(Pet* pet) { addChild(pet); }

void BuildingLayer::openDragBuildingArrow(const BuildingBase* building) {
    // One arrow at a time: further calls do nothing until closeDragBuildingArrow has reset the
    // reference.
    if (dragArrow_ || !building) return;
    // Four fifths of the way up: a building 100 high has the arrow's foot 80 above its position.
    const Point at = building->getPosition() + Point{0, building->getBuildingRect().size.height * 0.8f};
    dragArrow_ = add(Sprite::create("arrow_move.png"), at, depth::kMark);
    dragArrow_->setAnchorPoint(anchor::kBottom);
    dragArrow_->setScale(0.8f);
    // Hidden for the first 0.2 seconds, then stretched upward from its foot to a height scale of
    // 1.5 while the width stays at 0.8.
    dragArrow_->setVisible(false);
    dragArrow_->runAction(act::sequence(act::delay(0.2f), act::show(), act::scaleTo(0.4f, 0.8f, 1.5f)));
}

void BuildingLayer::closeDragBuildingArrow() {
    removeChild(dragArrow_);
    dragArrow_.reset();
}

// The point is in this layer's space and is made relative to the building's position. The gate
// alone is also handed the touch itself.
bool BuildingLayer::isHit(BuildingBase* building, Point point, const Touch& touch) const {
    const bool isGate = building->getModelId() == ModelId::kGardenGate;
    return building->containsTouchLocation(point - building->getPosition(), isGate ? &touch : nullptr);
}

// Hits come in the order of buildingViewList, not by depth; use getRectBuilding for the one in
// front.
std::vector<BuildingBase*> BuildingLayer::getRectBuildingV(const Touch& touch) const {
    const Point point = convertToNodeSpace(touch.location);
    std::vector<BuildingBase*> hits;
    for (BuildingBase* building : MapDataManager::getInstance()->buildingViewList) {
        if (isHit(building, point, touch)) hits.push_back(building);
    }
    return hits;
}

BuildingBase* BuildingLayer::getRectBuilding(const Touch& touch) const {
    BuildingBase* front = nullptr;
    for (BuildingBase* building : getRectBuildingV(touch)) {
        // The search starts at kGround and asks for more, so flat ground pieces lying at that
        // depth are never chosen. Of two hits at equal depth the earlier in the list stays.
        if (building->getZOrder() > (front ? front->getZOrder() : depth::kGround)) front = building;
    }
    return front;
}

bool BuildingLayer::detectionSecretGarden(const Touch& touch) const {
    BuildingBase* gate = MapDataManager::getInstance()->firstBuildingOf(ModelId::kGardenGate);
    // Asks the gate alone, so it counts as hit even where another building is drawn over it.
    if (!gate || !isHit(gate, convertToNodeSpace(touch.location), touch)) return false;
    logLine("detectionSecretGarden  OK!!!!");
    return true;
}

// Empties the layer for the next farm. The references must be dropped as well as the children: a
// cloud, guide arrow or guide friend left set would make its creating method return early, and
// none would appear again.
void BuildingLayer::cleanUpAllBuilding() {
    removeAllChildren();
    stopListening(events::kMascotOpenRewardBox);
    ship.reset();
    balloon.reset();
    mascot.reset();
    smallCloud.reset();
    rewardBox.reset();
    guideFriend.reset();
    guideArrow.reset();
    iceClip.reset();
    dockPal.reset();
    dragArrow_.reset();
    activityMark_.reset();
    marketMark_.reset();
    achievementLight_.reset();
    // The light is made again on the next farm only when its last visibility is forgotten with it.
    achievementVisible_ = false;
    rewardBoxAllowed = false;

    // The manager or its map layer may not exist at clean-up; existing() asks without relying on
    // either.
    if (LayerManager* layers = LayerManager::existing(); layers && layers->mapLayer) {
        layers->mapLayer->dockClips.clear();
        layers->mapLayer->dockBricks.clear();
    }
}
