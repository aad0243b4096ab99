// Picking up, carrying and dropping: buildings, what comes from the shop, and the brand figure.

#include "component/CommonTools.h"
#include "component/MovieClip.h"
#include "data/EventManager.h"
#include "data/GameConfig.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/OperationValidate.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "map/actions/OperateDataController.h"
#include "map/animals/AnimalHouse.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/MapDepth.h"
#include "map/mascot/MascotModel.h"
#include "map/menu/BuildingMenu.h"
#include "map/objects/Decoration.h"
#include "map/pets/Pet.h"
#include "map/pets/PetHouse.h"
#include "map/touch/BuildingTouchController.h"
#include "map/touch/DragScaleLayer.h"

namespace {
constexpr char kLongPress[] = "longPress";
constexpr char kMascotPress[] = "mascotPress";
constexpr float kLongPressSeconds = 0.5f;
// Applies per axis and is tighter than the tap slack: a press is given up after a smaller movement
// than a tap.
constexpr float kLongPressSlack = 10;
constexpr float kMascotPressSeconds = 0.8f;
constexpr float kMascotPressSlack = 20;
constexpr int kMoveAllFromLevel = 8;
constexpr float kSlowPush = 3;
constexpr float kFastPush = 7;

using Push = DragScaleLayer::Push;

BuildingLayer* objects() { return LayerManager::getInstance()->buildingLayer; }

// Compares each axis on its own, not the distance. With a slack of 10, a shift of (8, 8) still
// holds although it is about 11 long, while (11, 0) has slipped.
bool slipped(Point from, Point to, float slack) {
    return std::abs(to.x - from.x) > slack || std::abs(to.y - from.y) > slack;
}

// The debug setting lifts every restriction. Otherwise models from 60000 and buildings with
// direction 0 stay put, the achievement board waits for level 8, and models 31000 to 31999 are
// fixed except for the barn and the warehouse.
bool isMovable(const BuildingBase& building) {
    if (GameConfig::getInstance()->getConfigInfo("Game_Building_debug") == 1) return true;
    const int model = building.getModelId();
    if (building.buildingData.direction == 0 || model >= 60000) return false;
    if (model == ModelId::kAchievementBoard) return PlayerDataManager::getInstance()->level >= kMoveAllFromLevel;
    return model / 1000 != 31 || model == ModelId::kBarn || model == ModelId::kWarehouse;
}

void refusePlacement() {
    GameUILayer::showTip("buildingIsNoPlacement");
    if (GameUILayer* hud = LayerManager::hud()) hud->shopOpen();
}
}  // namespace

void BuildingTouchController::pressBuilding(BuildingBase* building, const Touch& touch) {
    // Pressing another building settles the one in hand, even if the new one turns out not to be
    // movable.
    if (dragBuilding && dragBuilding->getOnlyId() != building->getOnlyId()) buildingStopDrag();
    // A building already in hand needs no second long press; the following moves carry it at once.
    if (building == dragBuilding || !isMovable(*building)) return;
    pressedBuilding = building;
    pressPoint = touch.location;
    openBuildignDragTime();
}

// Does nothing while a press is already being timed. The arrow and the timer begin together and
// are ended together by closeBuildingDragTime().
void BuildingTouchController::openBuildignDragTime() {
    if (longPressRunning || !OperationValidate::validataNowSceneMe()) return;
    longPressRunning = true;
    BuildingMenu::getInstance()->close();
    objects()->openDragBuildingArrow(pressedBuilding);
    schedule(kLongPress, kLongPressSeconds, [this] { dragBuidlingOpen(); });
}

void BuildingTouchController::closeBuildingDragTime() {
    pressedBuilding.reset();
    // The exchange makes repeated calls harmless: only the first one after a press removes the
    // arrow and the timer, though the pressed building is forgotten each time.
    if (!std::exchange(longPressRunning, false)) return;
    objects()->closeDragBuildingArrow();
    unschedule(kLongPress);
}

// While the press waits to pick its building up, the finger only keeps its grip or slips off.
bool BuildingTouchController::followLongPress(const Touch& touch) {
    if (!pressedBuilding) return false;
    // Something is already in hand, so the pending press is dropped and the move goes on to carry
    // it.
    if (dragBuilding) {
        closeBuildingDragTime();
        return false;
    }
    // pressedBuilding can be set without a timer, as when openBuildignDragTime() declines; such
    // moves are not held back.
    if (!longPressRunning) return false;
    // Recomputed on each move until the pickup, so the building is gripped at the point where the
    // finger rests at that moment. The anchor is subtracted because node space is measured from
    // the corner.
    dragOffset = pressedBuilding->convertToNodeSpace(touch.location) -
                 Point{pressedBuilding->getContentSize().width * pressedBuilding->getAnchorPoint().x,
                       pressedBuilding->getContentSize().height * pressedBuilding->getAnchorPoint().y};
    if (slipped(pressPoint, touch.location, kLongPressSlack)) closeBuildingDragTime();
    return true;
}

void BuildingTouchController::dragBuidlingOpen() {
    // Kept in a local because closeBuildingDragTime() clears pressedBuilding before the building
    // is taken in hand.
    BuildingBase* building = pressedBuilding;
    if (building && building->getRowType() == ShopType::kDecoration &&
        PlayerDataManager::getInstance()->level < kMoveAllFromLevel) {
        return GameUILayer::showTip("8lvOpenMove");
    }
    // The building may have been destroyed or taken off the map during the half second of waiting.
    if (!building || !building->getParent()) return closeBuildingDragTime();
    EventManager::dispatchEvent(events::kCloseBuildingMenuAndProgress);
    closeBuildingDragTime();
    // Has to come before the assignments below: it settles whatever was in hand and clears
    // isDragging.
    buildingStopDrag();

    dragBuilding = building;
    buildingMoved = false;
    isDragging = dragStarted = true;
    // The building leaves the map data while it is carried.
    MapDataManager::getInstance()->removeMapInfo(building->openDrag());
    building->setZOrder(depth::kInHand);
    if (building->configModel && building->configModel->opt != 0) {
        BuildingMenu::getInstance()->showRotationMenu(building);
    }
}

// An unbought building in hand is removed and a placed one is settled, in that order, because
// buildingStopDrag() handles only the second kind. The new one is taken last so that neither step
// touches it.
void BuildingTouchController::takeNewBuilding(BuildingBase* building) {
    if (dragBuilding && dragBuilding->getOnlyId() <= 0) discardNewBuilding();
    buildingStopDrag();
    dragBuilding = building;
}

// Only records the touch; the building itself is moved by carryBuilding(), reached through
// detectionTouchPoint().
void BuildingTouchController::movedBuilding(const Touch& touch) {
    if (!dragBuilding || !dragBuilding->getCurrentIsDrag()) return;
    buildingMoved = true;
    lastTouch_ = touch;
    detectionTouchPoint();
}

Size BuildingTouchController::carryBuilding() {
    dragBuilding->setBuildingPointXY(lastTouch_);
    if (BuildingMenu* menu = BuildingMenu::getInstance(); menu->menuOpen) menu->setMenuPoint(dragBuilding);
    // The margins grow with the footprint: a building of 2 by 3 cells gives 100 by 50.
    const int cells = dragBuilding->buildingData.rows + dragBuilding->buildingData.columns;
    return {cells * 20, cells * 10};
}

// Carries what is in hand and then decides whether the map should slide under it. A building or
// mascot near an edge replaces the margins passed in.
void BuildingTouchController::tuiPingMuUpdataBuildingPoint(Size margins) {
    if (dragBuilding) {
        margins = carryBuilding();
    } else if (objects()->detectionMascotTcouhMove(lastTouch_) && mascotMargins() != Size{}) {
        margins = mascotMargins();
    }

    DragScaleLayer* map = LayerManager::getInstance()->dragScaleLayer;
    // Sets the speed as a side effect. With a width margin of 100, the left edge pushes fast up to
    // 100 away and slowly up to 200. With no margin, only a finger on or beyond the edge pushes.
    const auto within = [map](float distance, float fastZone, float slowZone) {
        if (distance > slowZone) return false;
        map->pushSpeed = distance <= fastZone ? kFastPush : kSlowPush;
        return true;
    };
    const Point finger = lastTouch_.location;
    const Size screen = visibleSize();
    Push horizontal = Push::None;
    Push vertical = Push::None;
    if (within(finger.x, margins.width, 2 * margins.width)) horizontal = Push::Low;
    // A later hit overrides an earlier one. Both axes share pushSpeed, so in a corner the vertical
    // check, made last, decides the speed for both.
    if (within(screen.width - finger.x, margins.width, 2 * margins.width)) horizontal = Push::High;
    if (within(finger.y, margins.height, 2 * margins.height)) vertical = Push::Low;
    // The zones at this edge are deeper than at the others: for a height margin of 50, fast up to
    // 150 and slow up to 200.
    if (within(screen.height - finger.y, 3 * margins.height, 4 * margins.height)) vertical = Push::High;

    if (horizontal == Push::None && vertical == Push::None) return map->stopTuiPingmu();
    map->tuiPingmu(horizontal, vertical);
}

void BuildingTouchController::dragScaleMoveOver() {
    if (touchDown_) {
        cameraPending = false;
    } else {
        objects()->detectionMascotTcouhMove(lastTouch_);
    }
}

void BuildingTouchController::buildingStopDrag() {
    isDragging = false;
    BuildingBase* building = dragBuilding;
    // A building not yet bought stays in hand here, with only isDragging cleared;
    // discardNewBuilding() is the way to get rid of it.
    if (!building || building->getOnlyId() < 1) return;
    // Cleared first, so the calls below already find nothing in hand.
    dragBuilding.reset();
    // An invalid place is undone before the building is handed to operateUpDataBuilding(), so the
    // place passed on is the last valid one.
    if (!building->placementValid) building->recoveryBuildingPoint();
    OperateDataController::getInstance()->operateUpDataBuilding(building);
    building->closeDrag();
    BuildingMenu::getInstance()->close();
}

void BuildingTouchController::dropPlacedBuilding() {
    BuildingBase* building = dragBuilding;
    if (building->placementValid) {
        // This place becomes the one that recoveryBuildingPoint() returns to after a later invalid
        // drop.
        building->recordBuildingOldPoint();
        // A drag or a fresh pickup leaves the building in hand, so it can be adjusted further.
        // After the long press is released it therefore stays up; a later tap on it without
        // movement finds both flags false and puts it down.
        if (dragStarted || buildingMoved) return;
        buildingStopDrag();
        return EventManager::dispatchEvent(events::kCloseBuildingMenuAndProgress);
    }

    if (GameUILayer* hud = LayerManager::hud()) {
        // The tip floats from the middle of the building's rectangle, but for types other than
        // kFarm it is raised only, with no sideways shift.
        Point lift = building->getBuildingRect().size.center();
        if (building->getRowType() != ShopType::kFarm) lift.x = 0;
        hud->playLabelTips(CommonTools::getText("building_No_Place"), building->getWorldPosition() + lift);
    }
    building->recoveryBuildingPoint();
    // With the menu open, the map is told to follow the building back to its old place.
    // buildingStopDrag() then finishes the drop.
    if (BuildingMenu* menu = BuildingMenu::getInstance(); menu->menuOpen) {
        LayerManager::getInstance()->dragScaleLayer->registerCameraTrackingNode(building);
        menu->close();
    }
    buildingStopDrag();
}

void BuildingTouchController::dropNewBuilding() {
    // A copy, because the building is removed before the purchase reads these values.
    const BuildingInteractData data = dragBuilding->buildingData;
    if (!dragBuilding->placementValid) {
        GameUILayer::showTip("buildingIsNoPlacement");
        discardNewBuilding();
        if (GameUILayer* hud = LayerManager::hud()) hud->shopOpen();
        return;
    }
    logLine("=====================nowDragBase:%d", data.modelId);
    // The carried figure goes first: the purchase is made from the model, cell and direction
    // alone, not from this node.
    discardNewBuilding();
    OperateDataController::getInstance()->operateBuyBuildingBase(data.buildingType, data.modelId, data.currentColumn,
                                                                 data.currentRow, data.direction);
}

// Needs a building in hand, so callers check first. closeDrag() runs while the node is still
// attached, and the reference is dropped last.
void BuildingTouchController::discardNewBuilding() {
    isDragging = false;
    dragBuilding->closeDrag();
    dragBuilding->removeFromParent();
    dragBuilding.reset();
}

// Works with either figure, both or neither in hand, which lets cancellation call it
// unconditionally.
void BuildingTouchController::discardShopFigures() {
    if (dragAnimal) dragAnimal->removeFromParent();
    if (dragPet) dragPet->removeFromParent();
    dragAnimal.reset();
    dragPet.reset();
}

AnimalHouse* BuildingTouchController::houseUnder(const Touch& touch) const {
    // Passing false ignores pictures that overhang free cells, so an animal is not dropped into a
    // house from the open ground beside it. The house must also match the animal's areaId;
    // dragAnimal has to be set.
    auto* house = dynamic_cast<AnimalHouse*>(seekTouchBuliding(touch, false));
    return house && house->getModelId() == dragAnimal->areaId ? house : nullptr;
}

void BuildingTouchController::dropAnimal(const Touch& touch) {
    // Reset first, so dropPoint stays at zero unless this drop leads to a purchase.
    dropPoint = {};
    const AnimalHouse* house = houseUnder(touch);
    if (!house) {
        refusePlacement();
    } else if (house->isRearCreateAnimal()) {
        dropPoint = touch.location;
        OperateDataController::getInstance()->operateBuyAnimal(house->getOnlyId(), dragAnimal->modelId);
    }
    // Comes after the purchase, which still reads the model from the animal in hand.
    discardShopFigures();
    logLine("onTouchEnded   nowTouchAnimalBase = nullptr;");
}

void BuildingTouchController::dropPet(const Touch& touch, bool onFreeCell) {
    const ConfigFileModel* row = dragPet->getPetConfig();
    dropPoint = {};
    if (row && onFreeCell) {
        const MapDataManager* map = MapDataManager::getInstance();
        // Offers the pet to the houses of its kind in turn and stops at the first that can take
        // one. If none can, or the cell is occupied, the figure just disappears.
        for (int houseId : map->getMapBuildingBaseModleId(row->areaId)) {
            const auto* house = dynamic_cast<PetHouse*>(map->getMapMaterial(houseId));
            if (!house || !house->getPetHouseIsCreatePet()) continue;
            // Stored before the purchase call, in the building layer's coordinates.
            dropPoint = objects()->convertToNodeSpace(touch.location);
            OperateDataController::getInstance()->operateBuyPet(houseId, row->id);
            break;
        }
    }
    discardShopFigures();
}

void BuildingTouchController::openMascotModelDragAndDrop(const Touch& touch) {
    mascotCountdown = true;
    mascotPressPoint_ = touch.location;
    MascotModel* mascot = objects()->mascot;
    const int action = mascot->getMascotCurrentStateAction();
    // A mascot busy with any other action cannot be picked up: the tip appears and no timer is
    // started.
    if (action != MascotAction::kWalk && action != MascotAction::kExpression) return GameUILayer::showTip("mascotTips");
    // Halted at once, so that it does not walk out from under the finger during the 0.8 seconds of
    // the press.
    mascot->stopMove();
    scheduleOnce(kMascotPress, kMascotPressSeconds, [this] { mascotModelDragAndDropCountdown(); });
}

void BuildingTouchController::mascotModelDragAndDropCountdown() {
    mascotCountdown = false;
    // Without a finger on the screen there would be nothing to carry the mascot and no release to
    // drop it.
    if (touchDown_) objects()->changeMascotModeDragAndDrog(true);
}

void BuildingTouchController::stopMascotModelDragAndDropCountdown() {
    mascotCountdown = false;
    unschedule(kMascotPress);
}

void BuildingTouchController::checkMascotSlip(const Touch& touch) {
    constexpr std::array kInterruptible{MascotAction::kWalk, MascotAction::kExpression, MascotAction::kPickedUp,
                                        MascotAction::kDropped};
    MascotModel* mascot = objects()->mascot;
    if (!mascot || !slipped(mascotPressPoint_, touch.location, kMascotPressSlack)) return;
    // During any other action the slip is ignored and the countdown is left as it is.
    if (std::ranges::count(kInterruptible, mascot->getMascotCurrentStateAction()) == 0) return;
    GameUILayer::showTip("mascotModelDragModelTips");
    // The timer is cancelled before dragging is switched off, so it cannot switch it on again
    // later.
    stopMascotModelDragAndDropCountdown();
    objects()->changeMascotModeDragAndDrog(false);
    mascot->touchMascot();
}

// Zero while the figure is clear of the edges, which tells the caller to keep its own margins. A
// figure 100 wide with the finger at x 50 gives a width of 300, so the finger lies well inside the
// fast zone. Near the high y edge the height is tripled too, but at the low edge it is used once.
Size BuildingTouchController::mascotMargins() const {
    const Size figure = objects()->mascot->getClip()->getClipSize();
    const Point finger = lastTouch_.location;
    const Size screen = visibleSize();
    Size margins;
    if (finger.x < figure.width || finger.x + figure.width > screen.width) margins.width = 3 * figure.width;
    if (finger.y < figure.height) margins.height = figure.height;
    if (finger.y + figure.height > screen.height) margins.height = 3 * figure.height;
    return margins;
}

// Only a toy under the finger has an effect: it plays its action and the mascot is taken out of
// view. Anywhere else the mascot simply stays where it was let go.
void BuildingTouchController::dropMascot(const Touch& touch) {
    Decoration* toy = Decoration::toyAt(Tools::getTouchRowColumn(touch));
    if (!toy) return;
    toy->playDemocrationAction(Decoration::kToy);
    objects()->removeViewMascot();
}
