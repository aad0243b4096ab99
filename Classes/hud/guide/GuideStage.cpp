/*
 * Turns the short commands of the guide's scripts into calls on the HUD, the map, the brand figure
 * and the map data. Nothing is cached here: each lookup goes back to its manager, so a script sees
 * the farm as it is at that moment. The pointers handed out are borrowed and may be null. The
 * queries fold absence into a plain answer such as 0, false or NotBuilt, which lets scripts use
 * them without tests of their own.
 */
#include "hud/guide/GuideStage.h"

#include "component/CommonTools.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/OperationValidate.h"
#include "hud/GameUILayer.h"
#include "map/animals/AnimalHouse.h"
#include "map/layers/BuildingLayer.h"
#include "map/mascot/MascotModel.h"
#include "map/objects/Land.h"
#include "map/touch/DragScaleLayer.h"
#include "map/visitors/Visitor.h"

namespace stage {

constexpr int kOverlayValue = 0;  // the guide asks for every overlay in mode 0

// The silencing has to come before the line is shown, or it would cut off the voice that the line
// has just started.
void overlay(const char* textKey, const char* voice, Speaker speaker) {
    audio::stopAllEffects();
    overlayOverSounds(textKey, voice, speaker);
}

// The HUD ignores the request while another overlay is on its way; the voice plays all the same.
void overlayOverSounds(const char* textKey, const char* voice, Speaker speaker) {
    // The HUD must exist by now. newbieGuideDetectionStep makes sure of that before it starts a
    // script.
    hud()->viewNewbieGuideFull(speaker, kOverlayValue, CommonTools::getText(textKey));
    if (voice) CommonTools::playSoundEffect(voice);
}

void bubble(const char* textKey) {
    if (figure()) figure()->newbieGuidePromptContent(CommonTools::getText(textKey));
}

void hideBubble() {
    if (figure()) figure()->newbieGuidePromptNoView();
}

void figureBeside(BuildingBase* building) {
    if (figure() && building) figure()->newbieGuideSetMascotModelPoint(building);
}

void figureTo(GridCell cell) {
    if (figure()) figure()->setMascotModelPoint(cell.row, cell.column);
}

// The target's position is read once: a target at (100, 40) with an offset of (0, 30) puts the tip
// at (100, 70). If the target moves later, the arrow needs another call.
void arrowAt(const Node* target, Point offset) {
    if (!target || !map()) return;
    map()->viewNewbieGuideResourece();
    map()->setNewbiwGuideArrowPoint(target->getPosition() + offset);
}

void hideArrow() {
    if (map()) map()->setNewbieGuideArrowVisible(false);
}

void openShop(int tab, int modelId) { hud()->shopOpenAt(tab, modelId); }

GameUILayer* hud() { return LayerManager::hud(); }

BuildingLayer* map() { return LayerManager::buildings(); }

MascotModel* figure() { return map() ? map()->mascot.get() : nullptr; }

bool onOwnFarm() { return OperationValidate::validataNowSceneMe(); }

BuildingBase* objectWithId(int onlyId) { return MapDataManager::getInstance()->getMapMaterial(onlyId); }

BuildingBase* firstOf(int modelId) { return MapDataManager::getInstance()->firstBuildingOf(modelId); }

SynthetiseBuliding* craftingBuilding(int modelId) { return dynamic_cast<SynthetiseBuliding*>(firstOf(modelId)); }

AnimalHouse* henHouse() { return dynamic_cast<AnimalHouse*>(firstOf(ModelId::kChickenCoop)); }

// A farm without a coop and a coop without hens both give 0.
int henCount() { return henHouse() ? henHouse()->getCurrentAnimalNum() : 0; }

std::vector<Land*> plots() {
    std::vector<Land*> found;
    for (int onlyId : MapDataManager::getInstance()->getMapBuildingBaseModleId(ModelId::kLand)) {
        // An id whose object is not a Land is left out, so the list holds no null but may be
        // shorter than the list of ids.
        if (auto* plot = dynamic_cast<Land*>(objectWithId(onlyId))) found.push_back(plot);
    }
    return found;
}

Visitor* firstVisitor() {
    const auto& visitors = MapDataManager::getInstance()->visitorList;
    return visitors.empty() ? nullptr : visitors.front().get();
}

bool anyHen(Hen state) { return henHouse() && henHouse()->getStateAnimal(state); }

// Also gives NotBuilt when the first building of this model is not a crafting building, because
// the cast then yields null.
Life lifeOf(int modelId) {
    const SynthetiseBuliding* building = craftingBuilding(modelId);
    return building ? building->getBuildingNowType() : Life::NotBuilt;
}

}  // namespace stage
