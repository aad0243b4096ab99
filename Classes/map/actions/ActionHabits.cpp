/*
 * Small steps shared by the farm actions: lookups that answer 0 for a missing row, points beside a
 * building, and the choice between using a tool and offering it. Recipes and missing goods travel
 * as flat lists of id and count.
 */
#include "map/actions/ActionHabits.h"

#include "map/animals/AnimalHouse.h"
#include "trade/shortage/LackResources.h"

namespace farm_action {

int expOfItem(int itemId) {
    const ConfigFileModel* item = Tools::getItem(itemId);
    return item ? item->exp : 0;
}

int expOf(const BuildingBase* building) { return building->configModel ? building->configModel->exp : 0; }

Point besideBuilding(const BuildingBase* building) {
    // With 2 columns and 3 rows this is 120 to the left and 90 up.
    return building->getPosition() + Point{-60 * building->buildingData.columns, 30 * building->buildingData.rows};
}

Point petFoodPoint(const BuildingBase* house) {
    const Point half = house->getBuildingRect().size.center();
    return house->getPosition() + Point{-half.x, half.y};
}

AnimalHouse* houseOf(const AnimalBase* animal) { return dynamic_cast<AnimalHouse*>(animal->getParent()); }

std::vector<int> moneyIn(const std::vector<int>& recipe) {
    std::vector<int> money;
    // Steps over pairs and stops before an odd last id that has no count.
    for (size_t i = 0; i + 1 < recipe.size(); i += 2) {
        const ConfigFileModel* item = Tools::getItem(recipe[i]);
        if (item && item->type == ItemType::kMoney) money.insert(money.end(), {recipe[i], recipe[i + 1]});
    }
    return money;
}

void offerMissing(int shortageKind, int targetId, int itemId, std::vector<int> pairs) {
    LackResources::createLackResources(shortageKind, targetId, itemId, pairs)->openPanel();
    closeMenus();
}

bool useToolOrOffer(int shortageKind, int targetId, int toolItemId) {
    // On false nothing has been used up, and the shortage panel is opened for one such tool.
    if (Tools::getItemNumById(toolItemId) < 1) {
        offerMissing(shortageKind, targetId, toolItemId, {toolItemId, 1});
        return false;
    }
    Tools::useItemNumById(toolItemId, 1);
    closeMenus();
    menu()->actionDone = true;
    EventManager::dispatchEventData(events::kItemNumChange, toolItemId);
    return true;
}

}  // namespace farm_action
