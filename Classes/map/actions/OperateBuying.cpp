// Buying from the build shop, moving and storing.

#include "analytics/Analytics.h"
#include "data/ConfigFileManager.h"
#include "hud/shop/ShopPanel.h"
#include "map/actions/ActionHabits.h"
#include "map/actions/OperateDataController.h"
#include "map/animals/AnimalHouse.h"
#include "map/mascot/MascotModel.h"
#include "map/objects/BuildingServerData.h"
#include "map/objects/Decoration.h"
#include "map/objects/SynthetiseBuliding.h"
#include "map/pets/Pet.h"
#include "map/pets/PetHouse.h"
#include "map/shop/ItemList.h"
#include "map/touch/BuildingTouchController.h"

using namespace farm_action;

namespace {
constexpr Point kAbovePurchase{0, 100};
constexpr int kWideTree = 40002;

bool isInStorage(int modelId) { return CommonTools::getItemNum(modelId) > 0; }

// A row without a price in this money gives 0, so callers can test for more than 0 and need no
// separate check.
int amountOf(const ConfigFileModel& row, int moneyType) {
    const auto price = std::ranges::find(row.prices, moneyType, &ConfigFileModel::Price::type);
    return price != row.prices.end() ? price->amount : 0;
}

// The wide tree has its own offset and a tree of one cell a short one. Other sizes use the
// footprint's corner: 2 by 2 cells give 120 to the left and 60 up.
Point besideTree(const BuildingBase* tree) {
    if (tree->getModelId() == kWideTree) return tree->getPosition() + Point{-110, 30};
    const bool oneCell = tree->buildingData.rows == 1 && tree->buildingData.columns == 1;
    return oneCell ? tree->getPosition() + Point{-60, 10} : besideBuilding(tree);
}

void offerNextPlot() {
    GameUILayer* hud = LayerManager::hud();
    const LevelInfo* level = ConfigFileManager::getInstance()->getLevelInfoModel(player()->level);
    if (!hud || !level) return;
    // Below the level's limit the shop opens at the land again, so several plots can be bought in
    // a row. With a limit of 6, the fifth plot reopens it and the sixth only stops the twinkling.
    if (farmMap()->getMapBuildingNumModelID(ModelId::kLand) < level->maxField) {
        hud->shopOpenAt(ShopTab::Crops, ModelId::kLand);
    } else {
        GameUILayer::stopTwinkle(hud->shopButton);
    }
}

void offerNextAnimal(int animalId) {
    GameUILayer* hud = LayerManager::hud();
    if (!hud) return;
    // During this guide step the shop stays shut and its button stops twinkling.
    if (guide()->isStep(GuideStep::FeedAnimal)) return GameUILayer::stopTwinkle(hud->shopButton);
    hud->shopOpen();
    if (hud->shopPanel) hud->shopPanel->itemList->setYbyId1(animalId);
}

// Takes a negative amount too. The event makes the top bar redraw the number, so it is sent after
// the change.
void changeDecorationValue(int by) {
    player()->decorationValue += by;
    EventManager::dispatchEvent(events::kDecorationChange);
}

// Pays for an animal or a pet, takes its experience, and returns the price.
std::vector<int> payForCreature(const ConfigFileModel& row) {
    const std::vector<int> price = PlayerDataManager::getMoneyVec(&row);
    player()->buyBuildingandItemConsumeMoney(price);
    player()->addExp(row.exp);
    return price;
}

// True also means that the model has a row, which operateBuyPet relies on when it dereferences
// that row. The row is tested first, before its price is looked up.
bool canAfford(int modelId) {
    return CommonTools::getCurrentModel(modelId) &&
           player()->detectionBuyBuildingAndItemMoney(CommonTools::getItemMoneyById(modelId));
}
}  // namespace

void OperateDataController::operateBuyBuildingBase(int buildingType, int modelId, int column, int row, int direction) {
    // A copy in storage needs no money, so the price is checked only when there is none. A refusal
    // here comes before the request, and nothing has changed on either side.
    if (!isInStorage(modelId) && !canAfford(modelId)) return;
    server()->sendBuyBuilding(buildingType, modelId, column, row, direction);
    buyMapBuilding(modelId, column, row, direction);
}

void OperateDataController::buyMapBuilding(int modelId, int column, int row, int direction) {
    // The price depends on how many stand on the map, so the row is taken first.
    const ConfigFileModel* shopRow = CommonTools::getCurrentModel(modelId);
    // Raises the stored maximum and uses the new value: after 57 the building gets 58, and the
    // next one 59.
    const int onlyId = ++farmMap()->buildingOnlyIdMax;
    logLine("OperateDataController::buyMapBuilding onlyId:%d", onlyId);
    // Read once, before the storage count changes. Payment and the coin achievement below must
    // both go by what was there at the start.
    const bool stored = isInStorage(modelId);
    if (stored) CommonTools::setItemNum(modelId, -1);
    objects()->addChildBuilding({onlyId, modelId, column, row, direction, 1});
    BuildingBase* building = farmMap()->getMapMaterial(onlyId);
    // The server has been told of the purchase: it is paid for even when the map could not show the building.
    if (shopRow && !stored) payForBuilding(*shopRow, building);
    if (!building || !shopRow) return;
    if (auto* decoration = dynamic_cast<Decoration*>(building)) {
        // A decoration does not return here; it goes on to the task count and updataMapBuilding
        // like the rest.
        decoration->decirationSaveCallBack();
        afterBuyingDecoration(*shopRow, onlyId, !stored);
    }
    if (modelId == ModelId::kLand) {
        offerNextPlot();
        guide()->playBuyLand(onlyId);
    }
    if (modelId == ModelId::kBakery) guide()->playBuyBreadHouse();
    if (modelId == ModelId::kFeedMill) guide()->playBuySiLiaoChang();
    // Reports the action with the model id, the same pair that the task goals list: model 10003
    // matches the goal at index 6. Buildings taken from storage are reported too.
    countTask(TaskAction::BuyBuilding, modelId);
    updataMapBuilding(onlyId);
}

void OperateDataController::payForBuilding(const ConfigFileModel& row, BuildingBase* building) {
    if (const int diamonds = amountOf(row, MoneyType::kDiamonds); diamonds > 0) {
        analytics::onPurchase(format("Decoration%d", row.id), 1, diamonds);
    }
    const std::vector<int> price = PlayerDataManager::getMoneyVec(&row);
    player()->buyBuildingandItemConsumeMoney(price);
    // The money is already taken at this point. A missing building only skips what needs a place
    // on the map, and the crafting sound and achievement with it.
    if (!building) return;
    if (ModelId::isTree(row.id)) objects()->mascotExecutionStateAction(MascotAction::kPlantTree, besideTree(building));
    playerMoneyBuyBuildingAndAnimal(price, building->getPosition() + kAbovePurchase);
    if (row.type == ShopType::kCrafting) {
        playSound("construction_site_newer_02.mp3");
        countAchievement(AchievementId::BuildingsBought);
    }
}

void OperateDataController::afterBuyingDecoration(const ConfigFileModel& row, int onlyId, bool paid) {
    if (GameUILayer* hud = LayerManager::hud()) hud->shopOpenAt(ShopTab::Decorations, row.id);
    // A decoration from storage counts as 0 coins, so putting it back does not raise the
    // achievement again. Its score is added below in either case.
    const int coins = paid ? amountOf(row, MoneyType::kCoins) : 0;
    if (coins > 0) countAchievement(AchievementId::DecorationCoins, coins);
    guide()->playBuyDecortion(onlyId);
    changeDecorationValue(row.score);
}

void OperateDataController::updataMapBuilding(int onlyId) {
    auto* building = placed<SynthetiseBuliding>(onlyId);
    if (!building || !building->configModel) return;
    const bool isSite = building->getModelId() >= ModelId::kMine && building->getModelId() <= ModelId::kGardenGate;
    // Two groups go on to construction: crafting buildings, and the sites whose model ids lie from
    // kMine to kGardenGate, both included. Anything else is finished as soon as it is placed.
    if (building->getRowType() != ShopType::kCrafting && !isSite) return;

    building->openBoxNum = building->configModel->grid;
    logLine("???? bulding->openBoxNum  :%d", building->openBoxNum);
    building->resetData();
    building->startEstablishBuilding(building->getTotalEstablishTime());
}

void OperateDataController::operateBuyAnimal(int houseOnlyId, int animalId) {
    // An id that belongs to no animal house gives null, and the purchase ends before anything is
    // sent or paid.
    auto* house = placed<AnimalHouse>(houseOnlyId);
    if (!house || !canAfford(animalId)) return;
    server()->sendBuyAnimal(houseOnlyId, animalId);
    buyAnimal(house, animalId);
    guide()->playBuyAnimal();
    guide()->playBuyAnimal2();
}

void OperateDataController::buyAnimal(AnimalHouse* house, int animalId) {
    const ConfigFileModel* row = CommonTools::getCurrentModel(animalId);
    if (!row) return;
    const int onlyId = farmMap()->getMapAnimalBaseNum() + 1;
    logLine("OperateDataController::buyAnimal animalOnlyID:%d", onlyId);
    const std::vector<int> price = payForCreature(*row);
    house->addAnimal(onlyId, animalId, 0, false);
    countTask(TaskAction::BuyAnimal, animalId);
    if (house->isRearCreateAnimal()) offerNextAnimal(animalId);
    if (const AnimalBase* animal = farmMap()->getAnimalBase(onlyId)) {
        // The animal is a child of its house, so its own position is relative to that house. Going
        // through world coordinates gives the point in the effect layer, where the price is shown.
        const Point at = effects()->convertToNodeSpace(animal->getWorldPosition());
        playerMoneyBuyBuildingAndAnimal(price, at + kAbovePurchase);
    }
}

void OperateDataController::operateBuyPet(int petHouseOnlyId, int petModelId) {
    auto* house = placed<PetHouse>(petHouseOnlyId);
    if (!house || !canAfford(petModelId)) return;
    const Point dropPoint = BuildingTouchController::getInstance()->dropPoint;
    const GridCell cell = Tools::convertBuildingPointRowColumn(dropPoint);
    // The id is taken before the messages, because the position message and the new pet must carry
    // the same one.
    const int onlyId = farmMap()->mapAnimalOrPetOnlyAdd();
    server()->sendBuyAnimal(petHouseOnlyId, petModelId);
    server()->sendUpdataMascotModelPoint(onlyId, petHouseOnlyId, cell.row, cell.column);
    const std::vector<int> price = payForCreature(*CommonTools::getCurrentModel(petModelId));

    Pet* pet = house->addPet(onlyId, petModelId, cell.row, cell.column);
    // The request is sent and the price paid by now. Without a pet only the lunch box, achievement
    // and display steps are left out.
    if (!pet) return;
    house->addPetLunchBox(onlyId, false);
    if (house->getPetHouseIsCreatePet()) petHouseDetectionIsOpenShop(house);
    // The pet stands exactly where it was dropped, while the server was told only the cell.
    pet->setPosition(dropPoint);
    pet->setPetIsHarvest();
    countAchievement(AchievementId::PetsBought);
    playerMoneyBuyBuildingAndAnimal(price, dropPoint);
    pet->petGoHome(false);
}

void OperateDataController::operateUpDataBuilding(BuildingBase* building) {
    const BuildingInteractData& data = building->buildingData;
    // Row goes before column here, the reverse of sendBuyBuilding. Both are plain ints, so the
    // compiler would not notice a swap.
    server()->sendUpDataBuildingInfo(data.onlyId, data.currentRow, data.currentColumn, data.direction);
    objects()->nodeHierarchicalRanking(building);
}

void OperateDataController::playerSaveBuilding(int modelId, int onlyId) {
    BuildingTouchController* touches = BuildingTouchController::getInstance();
    // Storing works only on the building being dragged. The reset below clears it, so a second
    // call for the same drag sends nothing and takes no score off twice.
    if (!touches->dragBuilding) return;
    server()->sendSaveBuilding(onlyId);
    touches->dragBuilding.reset();
    touches->isDragging = false;
    const ConfigFileModel* row = Tools::seekConfigModel(TableName::kDecorations, modelId);
    // Takes off the score that placing added: a decoration worth 40 gave 40 and now costs 40. A
    // model without a decoration row changes the value by 0.
    changeDecorationValue(row ? -row->score : 0);
}
