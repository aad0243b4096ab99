#pragma once

#include <string>

#include "net/MessageId.h"

struct PlayerHeadPortraitInfo;

/// Every request of the game. Each sends its frame at once; none waits for an answer.
class SocketSendController {
public:
    static SocketSendController* getInstance();

    // Login and the player's record
    void sendAccount(const std::string& name, const std::string& userId, const std::string& packageVersion);
    void sendDeviceAccount(const std::string& accountId);
    void sendRequestAnnouncement();
    /// Connects to the game host and logs in with the login record.
    void login();
    void sendHeartbeat();
    void sendEnterFarm(int playerId);
    void sendRequestDiamonds();
    void sendRequestNowDiamonds();
    void sendSetName(const std::string& name);

    // The guide and the task chain
    void sendNewbieGuidSaveStop(const std::string& step, int value);
    void sendNewbieGuideFlash(int movie);
    void newerTaskGet(int taskNumber);
    void newerTaskProgress(int taskNumber, int progress);

    // Building
    void sendBuyBuilding(int buildingType, int modelId, int column, int row, int direction);
    void sendUpDataBuildingInfo(int onlyId, int row, int column, int direction);
    void sendSaveBuilding(int onlyId);
    void sendRemoveObstacles(int onlyId);
    void sendStartEstablishBalloon(int onlyId);
    void sendBuyMine(int onlyId);
    void sendHarvestBalloon(int onlyId);
    void sendOpenMine(int onlyId);

    // Farming and crafting
    void sendFarmingLand(int landId, int seedId);
    void sendHarvestLand(int landId);
    void sendBuildingCreateItem(int onlyId, int itemId);
    void sendHarvestCreateItem(int onlyId);
    void sendInceaseProduceBuildingBox(int onlyId);
    void sendMineCreateItem(int toolId);
    void sendFruitTreeHarvest(int treeId);
    void sendRemoveFruitTree(int treeId);
    void sendQuick(int targetId, int kind);
    void sendGetBoxReward(int boxKey, int mode);

    // Animals and figures
    void sendBuyAnimal(int houseId, int modelId);
    void sendFeedAnimal(int animalId, int houseId);
    void sendHarvestAnimal(int animalId, int houseId);
    /// Only on the own farm.
    void sendPetEatFeed(int petId, int houseId);
    /// Only on the own farm. The brand figure has -1 for both ids.
    /// Only from the own farm: elsewhere nothing is sent and the answer is 0.
    int sendUpdataMascotModelPoint(int petId, int houseId, int row, int column);

    // Help between friends, of a `HelpKind`
    void sendSeekHelp(int kind, int targetId);
    void sendHelpFriends(int unused, int kind, int targetId, int ownerId);
    void sendFillFriendBox(int boxIndex, int ownerId, int itemId, int count);
    void sendThankFriendHelp(int kind, int targetId, int helperId);

    // The secret garden
    void sendGoSecretGarden();
    void sendCropGardenLand(int seedId, int landId);
    void sendHarvestGardenLand(int landId);
    void sendExpansionGardenLand(int landId);
    void sendCreateGardenSynthsisi(int buildingId, int itemId);
    void sendHarvestGardenSynthsisiItem(int buildingId);
    void sendGardenSynthesisAddBox(int buildingId);
    void beeCup(int beeId, int cup);

    // The stores
    void sendUpgradeStore(int serverKind);
    void sendExpandLand(int area);
    void sendBuyUpgradeTool(int toolId, int count);
    void sendBuyMissingGoods(int kind, int targetId, int itemId);

    // Visitors and orders
    void sendRequestVisitors();
    void sendServeVisitor(int slot);
    void sendRefuseVisitor(int slot);
    void sendRefreshOrder(int orderId);
    void sendDeliverOrder(int orderId);
    void sendCancelOrder(int orderId);
    void sendGetOrderFormReward(int unused = 0);
    void sendRequestMoreOrders();

    // The fire balloon
    void sendFillBalloonBox(int boxIndex);
    void sendTaskUpData(int kind);
    void sendCallBalloon();

    // The markets
    void sendPutOnSale(int counter, int itemId, int count, int price);
    void sendAdvertise(int counter);
    void sendCollectSale(int counter);
    void sendRemoveSale(int counter);
    void sendAddCounter();
    void sendClearAdvertCoolDown();
    void sendBuyFriendsGood(int ownerId, int counter);
    void sendRequestAdverts();
    void buyAdvertTehui();
    void sendRefreshMysticMarket(int kind);

    // Recharge and offers
    void sendDirectRecharge(int diamonds);
    void sendBuyCoinPack(int packIndex);
    void sendBuyGem(int tileIndex);
    void buyLimit();

    // Friends, mail and the profile
    void sendToggleFriend(int playerId);
    void sendRequestFriendList(int kind);
    void sendAddFriend(int playerId);
    void sendRefreshFriend(int friendId, int headNumber, int level, const std::string& name);
    void sendReadMail(int mailId);
    void sendClaimMail(int mailId);
    void sendNoticeImage();
    void sendSaveProfile(const PlayerHeadPortraitInfo& profile);

    // Rewards and events
    void sendClaimAchievement(int achievementId);
    void sign();
    void signExchange(int itemId, int count, int badges);
    void signBu(int mode, int day);
    void sendGiftCode(const std::string& code);
    void sendRequestGachaPrizes();
    void sendGachaDraw(int tierIndex, bool paidWithDiamonds);
    void sendSpinWheel();
    void sendBuySpin();
    void sendEventHandIn(int itemId, int count);
    void sendClaimEventStage(int stageIndex);
    void sendClaimEventReward();

    // The hired helper
    void sendTomSystemInfo();
    void sendBuyTom(int choice);
    void sendTomFindItem(int itemId);
    void sendTomBuyItem(int offerIndex);
    void itemToCangku();
};
