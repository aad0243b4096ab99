// What lies under a finger, and what its coming down, moving and lifting mean.

#include "map/touch/BuildingTouchController.h"

#include "component/CommonTools.h"
#include "component/MovieClip.h"
#include "component/PX_ScrollView.h"
#include "component/PanelManager.h"
#include "data/EventManager.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/OperationValidate.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/actions/OperateDataController.h"
#include "map/animals/AnimalBase.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/MapDepth.h"
#include "map/layers/MapLayer.h"
#include "map/menu/BuildingMenu.h"
#include "map/objects/BuildingBase.h"
#include "map/pets/Pet.h"
#include "map/touch/DragScaleLayer.h"
#include "map/visitors/Visitor.h"
#include "trade/storage/ContainerUpLvPanel.h"
#include "trade/storage/StorageRules.h"

namespace {
// A finger that strays further than this from where it came down no longer counts as tapping an
// expansion area.
constexpr float kTapSlack = 20;
constexpr int kFirstUntouchableModel = 60100;
constexpr int kExpansionFromLevel = 22;
constexpr Point kDockPalCorner{-85, -5};

// Held in a function so that the cleanup can drop the controller and the next getInstance() starts
// with fresh state.
Ref<BuildingTouchController>& instance() {
    static Ref<BuildingTouchController> controller;
    return controller;
}

BuildingLayer* objects() { return LayerManager::getInstance()->buildingLayer; }

// The map value of the cell under the finger: 0 for a free cell, kClosedCell for unopened land,
// and otherwise the key by which getMapMaterial() finds the object.
int valueUnder(const Touch& touch) {
    const GridCell cell = Tools::getTouchRowColumn(touch);
    return MapDataManager::getInstance()->getMapValue(cell.row, cell.column);
}

// Filters both lookups below, so neither returns an object that must not be touched.
BuildingBase* touchable(BuildingBase* building) {
    return BuildingTouchController::detectionBuildingCanTouch(building) ? building : nullptr;
}

BuildingBase* byCell(const Touch& touch) {
    return touchable(MapDataManager::getInstance()->getMapMaterial(valueUnder(touch)));
}

// Goes by the drawn picture, which can find a building whose image lies under the finger while its
// cells do not.
BuildingBase* byPicture(const Touch& touch) { return touchable(objects()->getRectBuilding(touch)); }
}  // namespace

BuildingTouchController* BuildingTouchController::getInstance() {
    if (!instance()) instance() = make<BuildingTouchController>();
    return instance();
}

void BuildingTouchController::cleanBuildingTouchController() { instance().reset(); }

// Accepts null and answers false for it, so lookup results can be passed in unchecked.
bool BuildingTouchController::detectionBuildingCanTouch(const BuildingBase* building) {
    return building && building->getModelId() < kFirstUntouchableModel;
}

// The cell decides first. The picture is consulted on an occupied cell whose object was filtered
// out, and on free or closed cells only if the caller asks for it.
BuildingBase* BuildingTouchController::seekTouchBuliding(const Touch& touch, bool pictureOnFreeCells) {
    if (BuildingBase* building = byCell(touch)) return building;
    return pictureOnFreeCells || valueUnder(touch) > 0 ? byPicture(touch) : nullptr;
}

// Tries both lookups whatever the cell holds; the flag only settles which one wins when they find
// different buildings.
BuildingBase* BuildingTouchController::seekTouchBuildingNoTarget(const Touch& touch, bool pictureFirst) {
    BuildingBase* first = pictureFirst ? byPicture(touch) : byCell(touch);
    if (first) return first;
    return pictureFirst ? byCell(touch) : byPicture(touch);
}

std::vector<BuildingBase*> BuildingTouchController::seekTouchBuildingVector(const Touch& touch) {
    return objects()->getRectBuildingV(touch);
}

int BuildingTouchController::isClickKuoDi(const Touch& touch) {
    if (!OperationValidate::validataNowSceneMe() || valueUnder(touch) != MapDataManager::kClosedCell) return kNoArea;
    const GridCell cell = Tools::getTouchRowColumn(touch);
    const std::vector<int>& areas = PlayerDataManager::getInstance()->borderList;
    // borderList runs down one column after another. If kRows were 10, the cell two columns past
    // the first expansion column in row 3 would have index 23. Cells before the first or beyond
    // the list give kNoArea.
    const int index = (cell.column - grid::kFirstExpansionColumn) * grid::kRows + cell.row;
    return index >= 0 && index < std::ssize(areas) ? areas[static_cast<size_t>(index)] : kNoArea;
}

// Tests run from the most specific claim to the least: a held tool, closed land, the open shop
// list, special objects, the mascot, then buildings and bare ground. True claims the touch, so
// that its moves and release come here too.
bool BuildingTouchController::onTouchBegan(const Touch& touch) {
    logLine("onTouchBegan touchCounter:%d", ++touchCounter_);
    // Cleared for each touch: dropPlacedBuilding() reads both to tell a plain tap from the end of
    // a drag.
    buildingMoved = dragStarted = false;
    touchDown_ = true;
    lastTouch_ = touch;
    BuildingMenu* menu = BuildingMenu::getInstance();
    menu->actionDone = false;
    fingerMoved = false;

    // A tool taken from the building menu keeps its finger: claimed here too, its release would also tap the map.
    if (menu->toolHeld) return false;
    if (const int area = isClickKuoDi(touch); area != kNoArea) {
        objects()->setBorderFlash(area, true);
        return true;
    }
    // While the shop list is open the touch is claimed, but nothing on the map is pressed.
    if (PlayerDataManager::getInstance()->shopListOpen) return true;
    if (const std::optional<bool> claimed = touchSpecialObject(touch)) return *claimed;

    // The mascot is asked before the buildings, so it can be picked up while standing in front of
    // one.
    if (objects()->detectionTouchMascot(touch, false)) {
        openMascotModelDragAndDrop(touch);
    } else if (BuildingBase* building = seekTouchBuliding(touch, true)) {
        pressBuilding(building, touch);
    } else {
        // Touching bare ground puts down a placed building that is still in hand.
        buildingStopDrag();
        splashWater(touch);
    }
    return true;
}

// Pets, the dock's pal, the cloud and visitors answer a tap and let the touch go on; the reward box keeps it.
std::optional<bool> BuildingTouchController::touchSpecialObject(const Touch& touch) {
    const MapDataManager* map = MapDataManager::getInstance();
    if (OperationValidate::validataNowSceneMe()) {
        // Pets are only asked where validataNowSceneMe() holds; the other objects here respond in
        // either case.
        for (const auto& [id, pet] : map->petMap) {
            if (pet->touchPet(touch)) return false;
        }
    }
    if (objects()->dockPal && objects()->dockPal->isClick(touch, kDockPalCorner)) {
        GameUILayer::showTip("dockpaltips");
        return false;
    }
    if (objects()->detectionCloudTouch(touch)) return false;
    if (objects()->touchRewardBox(touch)) return true;

    const auto visitors = map->visitorList;
    for (const Visitor* visitor : visitors) {
        if (!visitor->detectionTouchElements(touch)) continue;
        // The guide can forbid the panel, but the visitor has still been hit, so the search ends
        // without trying what lies behind.
        if (NewbieGuideController::getInstance()->newbieGUideLegalOperation(GuideOperationCode::TouchVisitor)) {
            PanelManager::getInstance()->openPanelbyEnum(PanelEnum::Guest, visitor->getElementsOnlyID());
        }
        return false;
    }
    // No value means that nobody here was hit, as opposed to false, which means hit but not
    // claimed.
    return std::nullopt;
}

// Splashes only in rows before the shore and not over an object on the water. The clip removes
// itself after playing once.
void BuildingTouchController::splashWater(const Touch& touch) {
    if (Tools::getTouchRowColumn(touch).row >= MapLayer::kShoreRow) return;
    if (LayerManager::getInstance()->mapLayer->isOnWaterObject(touch.location)) return;
    const Point at = objects()->convertToNodeSpace(touch.location);
    objects()->add(MovieClip::create("shuidianji"), at, depth::kInHand)->play(MovieClip::kOnceAndRemove);
}

void BuildingTouchController::onTouchMoved(const Touch& touch) {
    // Once set, this stays set for the touch, so returning to the starting point does not make it
    // a tap again.
    if (touch.location.distanceTo(touch.startLocation) > kTapSlack) fingerMoved = true;
    if (mascotCountdown) checkMascotSlip(touch);
    lastTouch_ = touch;
    // While a long press is pending it takes every move, so nothing below can react to it yet.
    if (followLongPress(touch)) return;

    if (dragAnimal) {
        dragAnimal->setPosition(touch.location);
        // The figure follows the finger anywhere, but shows as placeable only over a house of its
        // own kind.
        dragAnimal->canBePlaced(houseUnder(touch) != nullptr);
    } else if (dragPet) {
        dragPet->setPosition(touch.location);
        dragPet->canBePlaced(valueUnder(touch) == 0);
    } else if (objects()->detectionMascotTcouhMove(touch)) {
        detectionTouchPoint();
    } else if (dragBuilding) {
        movedBuilding(touch);
    }
}

// The part shared by release and cancellation: it stops the map push, both press timers and the
// area flash. What is in hand stays there, since the callers still have to drop or discard it.
void BuildingTouchController::releaseFinger() {
    logLine("onTouchEnded touchCounter:%d", --touchCounter_);
    touchDown_ = false;
    LayerManager::getInstance()->dragScaleLayer->stopTuiPingmu();
    closeBuildingDragTime();
    stopMascotModelDragAndDropCountdown();
    objects()->setBorderFlash(0, false);
}

void BuildingTouchController::onTouchEnded(const Touch& touch) {
    releaseFinger();
    // The call both ends mascot dragging and reports whether it was going on, so it must be made
    // once per release.
    if (objects()->changeMascotModeDragAndDrog(false)) return dropMascot(touch);
    if (const int area = isClickKuoDi(touch); area != kNoArea) {
        if (!fingerMoved) tapExpansionArea(area);
        return;
    }
    if (dragAnimal) return dropAnimal(touch);
    if (dragPet) return dropPet(touch, valueUnder(touch) == 0);
    // A positive id belongs to a building that already stands on the farm; one fresh from the shop
    // has none yet and has to be bought.
    if (dragBuilding) return dragBuilding->getOnlyId() > 0 ? dropPlacedBuilding() : dropNewBuilding();
    tapMap(touch);
}

// No ended event follows a cancelled touch: let go of whatever the finger held, so that nothing stays in hand.
void BuildingTouchController::onTouchCancelled(const Touch&) {
    releaseFinger();
    objects()->changeMascotModeDragAndDrog(false);
    discardShopFigures();
    // Must be done separately because buildingStopDrag() leaves a building without an id in hand.
    // A placed building is settled by the call after it.
    if (dragBuilding && dragBuilding->getOnlyId() <= 0) discardNewBuilding();
    buildingStopDrag();
}

// The level is checked before the area, so a player below 22 gets the level tip even for an area
// that could not be opened anyway.
void BuildingTouchController::tapExpansionArea(int area) {
    CommonTools::playSoundEffect("tap_building.mp3");
    const PlayerDataManager* player = PlayerDataManager::getInstance();
    if (player->level < kExpansionFromLevel) return GameUILayer::showTip("kuodi22kaiqi");
    if (!player->canOpen(area)) return GameUILayer::showTip("kuodixianglin");

    ContainerUpLvPanel* panel = ContainerUpLvPanel::create();
    panel->areaId = area;
    panel->initPanel(StoreKind::Land, StoreKind::BarnPanel);
    panel->openPanel();
}

void BuildingTouchController::tapMap(const Touch& touch) {
    // Sent before the checks below, so the end of a scroll closes an open menu too.
    EventManager::dispatchEvent(events::kCloseBuildingMenuAndProgress);
    const PX_ScrollView* viewport = LayerManager::getInstance()->scrollView;
    if ((viewport && viewport->mapMoved) || PlayerDataManager::getInstance()->shopListOpen) return;
    // On bare ground the building passed on is null.
    OperateDataController::getInstance()->operateTouchHandler(seekTouchBuliding(touch, true), touch);
}
