#pragma once

#include "Prelude.h"
#include "map/actions/FarmCodes.h"

class AnimalBase;
class AnimalHouse;
class BuildingBase;
class FruitTree;
class Land;
class PetHouse;
class SecretGardenSynthesisTree;
class SynthetiseBuliding;
struct ConfigFileModel;

// The rules of every farm action: checks it, applies it at once, shows it, and tells the server, the guide,
// the achievements and the tasks. Belongs to one login. Spread over Operate*.cpp by subject.
class OperateDataController : public Owner {
public:
    static OperateDataController* getInstance();
    static void cleanOperateDataController();

    // Taps
    void operateTouchHandler(BuildingBase* building, const Touch& touch);
    void operateTouchLand(Land* land);
    void operateTouchAnimal(AnimalHouse* house, const Touch& touch);
    void operateTouchFruit(FruitTree* tree);
    void operateTouchSynthetiseItem(SynthetiseBuliding* building);
    bool petHouseDetectionIsOpenShop(PetHouse* house);

    // Tools; true when the tool was used
    bool operateLandHandler(Land* land, int tool, int seedId, bool showLack);
    bool operateUseAnimalHandl(AnimalHouse* house, int tool, int itemId, const Touch& touch);
    bool operateFeedPet(PetHouse* house, int itemId);
    bool operateFruit(FruitTree* tree, int tool, int itemId, const Touch& touch);
    bool operateRemoveBuilding(int onlyId, int toolItemId);
    bool operateTouchMine(int toolItemId, int onlyId);
    void mineCreateItemHandler(int toolItemId, int onlyId);
    void removeMapBuilding(int onlyId);
    // Pays the experience of a cleared object and takes it off the map.
    void finishRemoval(BuildingBase* building, Point rewardFrom);
    void achievementHarvest(int productId);

    // Production
    bool operateUseSynthetiseHandl(SynthetiseBuliding* building, int itemId);
    bool operateSecretGardenSynthetise(SecretGardenSynthesisTree* tree, int itemId);
    void synthesisItem(SynthetiseBuliding* building, int itemId);
    void gardenSynthesisItem(SecretGardenSynthesisTree* tree, int itemId);
    void operateIncreaseBuildingCreateBox(int onlyId);
    void systhesisBuildingAddBox(int onlyId);
    void gardenSynthesisAddBox(int modelId);
    void operateQuickCreateItem(int onlyId, int kind);
    void gameQuick(int kind, int id, int price);

    // Buying, moving and storing
    void operateBuyBuildingBase(int buildingType, int modelId, int column, int row, int direction);
    void buyMapBuilding(int modelId, int column, int row, int direction);
    void updataMapBuilding(int onlyId);
    void operateBuyAnimal(int houseOnlyId, int animalId);
    void buyAnimal(AnimalHouse* house, int animalId);
    void operateBuyPet(int petHouseOnlyId, int petModelId);
    void operateUpDataBuilding(BuildingBase* building);
    void playerSaveBuilding(int modelId, int onlyId);

    // Rewards and money. Lists are flat: id, amount, id, amount...
    void inceasePlayeData(int id, int amount);
    void playerIncreaseResource(int id, int amount, Point from, float delay = 0, bool flag = true,
                                bool screenPoint = false);
    void playerIncreaseMultiResource(const std::vector<int>& pairs, Point from);
    void playerMonayChangeTypeUILayer(int id, int amount, Point onScreen);
    // False, with the storage-full popup, when there is no room.
    bool playerIncreaseItem(int id, int count, Point onScreen, float delay = 0, bool flag = false);
    bool playerIncreaseResourceAndItem(int resourceId, int amount, int itemId, int count, Point resourceFrom,
                                       Point itemOnScreen);
    static int moneyIconResourceTransform(int moneyType);
    void playerMoneyBuyBuildingAndAnimal(const std::vector<int>& prices, Point at);

    // Goes on with an action once its missing goods are paid for.
    void lackResourece(int kind, int id, int value);

    int waitMenuOnlyId = 0;  // whose menu opens again when its queue has changed

private:
    bool tapSpecialObject(const Touch& touch);
    void tapOwnBuilding(BuildingBase* building, const Touch& touch);
    void tapByRowType(BuildingBase* building, const Touch& touch);
    void tapFriendsTree(FruitTree* tree);
    void tapGardenGate();
    void showAnimal(AnimalHouse* house, AnimalBase* animal);
    void tapMine(SynthetiseBuliding* mine);
    void tapBalloonStation(SynthetiseBuliding* station, bool own);
    void offerConstruction(SynthetiseBuliding* building, int panelKind, const char* titleKey, const char* priceKey);
    void openGiftBox(SynthetiseBuliding* building);
    bool collectProduct(SynthetiseBuliding* building);
    // Stores a product with its experience, both flying in from a point of the map.
    void gainProduct(int itemId, int count, Point from);

    bool harvestLand(Land* land);
    bool sowLand(Land* land, int seedId, bool showLack);
    bool collectFromAnimal(AnimalHouse* house, int itemId, const Touch& touch);
    bool feedAnimal(AnimalHouse* house, int itemId, const Touch& touch);
    bool pickFruit(FruitTree* tree, const Touch& touch);
    bool cutTree(FruitTree* tree, int toolItemId);

    void synLastItemPanelCallFun(const Event& event);
    bool orderProduct(SynthetiseBuliding* building, int itemId);
    void speedUpLand(int onlyId);
    void speedUpAnimal(int onlyId);
    bool speedUpBuilding(int onlyId);
    bool speedUpGardenTree(int modelId);

    void payForBuilding(const ConfigFileModel& row, BuildingBase* building);
    void afterBuyingDecoration(const ConfigFileModel& row, int onlyId, bool paid);

    void resumeRecipe(int onlyId, int productId);
    void resumeVisitor(int slot);
    void resumeGardenRecipe(int modelId, int productId);
};
