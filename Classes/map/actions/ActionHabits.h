#pragma once

#include "Prelude.h"
#include "component/CommonTools.h"
#include "data/EventManager.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/tasks/NewerTaskController.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/EffectLayer.h"
#include "map/menu/BuildingMenu.h"
#include "map/menu/PX_Progress.h"
#include "map/objects/BuildingBase.h"
#include "net/SocketSendController.h"
#include "social/achievements/AchievementId.h"
#include "trade/shortage/ShortageRules.h"

class AnimalBase;
class AnimalHouse;

// Whom every farm action talks to, and the small steps that many of them share. For the Operate*.cpp files.
namespace farm_action {

inline PlayerDataManager* player() { return PlayerDataManager::getInstance(); }
inline MapDataManager* farmMap() { return MapDataManager::getInstance(); }
inline SocketSendController* server() { return SocketSendController::getInstance(); }
inline NewbieGuideController* guide() { return NewbieGuideController::getInstance(); }
inline BuildingLayer* objects() { return LayerManager::getInstance()->buildingLayer; }
inline EffectLayer* effects() { return LayerManager::getInstance()->effectLayer; }
inline BuildingMenu* menu() { return BuildingMenu::getInstance(); }
inline PX_Progress* popup() { return PX_Progress::getInstance(); }

inline bool guideAllows(int code) { return guide()->newbieGUideLegalOperation(code); }
inline void closeMenus() { EventManager::dispatchEvent(events::kCloseBuildingMenuAndProgress); }
inline void playSound(std::string_view name) { CommonTools::playSoundEffect(name); }
inline void countAchievement(int id, int amount = 1) { CommonTools::sendChengJiuEvent(id, amount); }
inline void countTask(int action, int id = 0) { NewerTaskController::getInstance()->addProgressByType(action, id); }

// The placed object with this unique id, when it is a T.
template <class T>
T* placed(int onlyId) {
    return dynamic_cast<T*>(farmMap()->getMapMaterial(onlyId));
}

// 0 for an item or object without a row.
int expOfItem(int itemId);
int expOf(const BuildingBase* building);
// The footprint's left corner, where the brand figure works.
Point besideBuilding(const BuildingBase* building);
// Where a pet's food is shown going in.
Point petFoodPoint(const BuildingBase* house);
AnimalHouse* houseOf(const AnimalBase* animal);
// The pairs of a recipe that are money.
std::vector<int> moneyIn(const std::vector<int>& recipe);

// Offers the missing goods (id, count, id, count...) of an action for diamonds.
void offerMissing(int shortageKind, int targetId, int itemId, std::vector<int> pairs);
// Uses one tool and closes the menu, or offers the tool when there is none.
bool useToolOrOffer(int shortageKind, int targetId, int toolItemId);

}  // namespace farm_action
