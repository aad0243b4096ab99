/*
 * Turns each request of the game into one frame and hands it to the server link. Nearly every
 * method is a single call of the local send template, which puts the message id first and the
 * fields after it in argument order. That order and the width of each field are the wire format,
 * so neither can change on this side alone. Replies do not come back through here. login() is the
 * exception in shape: it replaces the connection before it sends, and it builds its frame in
 * steps.
 */
#include "net/SocketSendController.h"

#include "component/CommonTools.h"
#include "data/OperationValidate.h"
#include "data/PlayerDataManager.h"
#include "net/GameServer.h"

namespace {

constexpr int kNoAccountId = -1;
constexpr int kFilledByOwner = 1111;  // stands for the helper's id in a box that the owner fills

// Answers what the server link answers: 0 when the frame was filtered out or lost.
template <class... Fields>
int send(MessageId id, const Fields&... fields) {
    // The field types choose the layout: Byte and Short mark narrow fields, and a plain int goes
    // out as it is. Passing an int where a Byte stood would shift every field behind it.
    return GameServer::getInstance()->send(BufferIO(id, fields...));
}

}  // namespace

SocketSendController* SocketSendController::getInstance() {
    static SocketSendController instance;
    return &instance;
}

void SocketSendController::sendAccount(const std::string& name, const std::string& userId,
                                       const std::string& packageVersion) {
    // The same id as in sendDeviceAccount, but with three texts where that one has a single text.
    send(MessageId::Account, name, userId, packageVersion);
}

void SocketSendController::sendDeviceAccount(const std::string& accountId) { send(MessageId::Account, accountId); }

void SocketSendController::sendRequestAnnouncement() { send(MessageId::Announcement); }

void SocketSendController::login() {
    auto* player = PlayerDataManager::getInstance();
    // A reference into the player's data, not a copy, so the host and account used below are those
    // stored at this moment.
    const LoginData& record = player->loginData;
    player->beforeGameLogin = false;
    // The login frame has to travel over the game connection, so the link is switched before the
    // frame is built and sent.
    GameServer::getInstance()->reConnect(record.gameHost, kGamePort);
    logLine("---------------current login md5 user name :%s::%s", record.account, record.gameHost);

    BufferIO frame(MessageId::Login, record.account);
    // The id and token go together or not at all: with accountId -1 the frame ends after the
    // account, with 42 it goes on with 42 and the token.
    if (record.accountId != kNoAccountId) frame.add(record.accountId, record.token);
    GameServer::getInstance()->send(frame);
}

void SocketSendController::sendHeartbeat() { send(MessageId::Heartbeat); }

void SocketSendController::sendEnterFarm(int playerId) { send(MessageId::EnterFarm, playerId); }

// Asks for the whole RefreshPlayer message; sendRequestNowDiamonds uses the Diamonds id instead.
void SocketSendController::sendRequestDiamonds() { send(MessageId::RefreshPlayer); }

void SocketSendController::sendRequestNowDiamonds() { send(MessageId::Diamonds); }

void SocketSendController::sendSetName(const std::string& name) { send(MessageId::SetName, name); }

void SocketSendController::sendNewbieGuidSaveStop(const std::string& step, int value) {
    send(MessageId::GuideStep, step, value);
}

void SocketSendController::sendNewbieGuideFlash(int movie) { send(MessageId::GuideMovie, movie); }

void SocketSendController::newerTaskGet(int taskNumber) { send(MessageId::ClaimTask, taskNumber); }

void SocketSendController::newerTaskProgress(int taskNumber, int progress) {
    send(MessageId::TaskProgress, taskNumber, progress);
}

void SocketSendController::sendBuyBuilding(int buildingType, int modelId, int column, int row, int direction) {
    // The column goes before the row, each in one byte, which bounds the map positions that can be
    // sent. The model id keeps its full width.
    send(MessageId::BuyBuilding, Short{buildingType}, modelId, Byte{column}, Byte{row}, Byte{direction});
}

void SocketSendController::sendUpDataBuildingInfo(int onlyId, int row, int column, int direction) {
    // The parameters come as row, column but are sent as column, row: a call with (7, 4, 9, 1)
    // sends 7, 9, 4, 1. Callers must keep to the parameter order, not the wire order.
    send(MessageId::MoveBuilding, onlyId, Byte{column}, Byte{row}, Byte{direction});
}

void SocketSendController::sendSaveBuilding(int onlyId) { send(MessageId::StoreBuilding, onlyId); }

void SocketSendController::sendRemoveObstacles(int onlyId) { send(MessageId::RemoveObstacle, onlyId); }

// Builds the same frame as sendBuyMine; only onlyId says which building is meant.
void SocketSendController::sendStartEstablishBalloon(int onlyId) { send(MessageId::BuildStation, onlyId); }

void SocketSendController::sendBuyMine(int onlyId) { send(MessageId::BuildStation, onlyId); }

// Opening works like building: this and sendOpenMine send one and the same message.
void SocketSendController::sendHarvestBalloon(int onlyId) { send(MessageId::OpenStation, onlyId); }

void SocketSendController::sendOpenMine(int onlyId) { send(MessageId::OpenStation, onlyId); }

void SocketSendController::sendFarmingLand(int landId, int seedId) { send(MessageId::SowLand, landId, seedId); }

void SocketSendController::sendHarvestLand(int landId) { send(MessageId::HarvestLand, landId); }

void SocketSendController::sendBuildingCreateItem(int onlyId, int itemId) {
    // The sound plays before the frame is sent and does not depend on the result, so it is heard
    // even when send answers 0.
    CommonTools::playSoundEffect("add_to_queue.mp3");
    send(MessageId::QueueProduct, onlyId, itemId);
}

void SocketSendController::sendHarvestCreateItem(int onlyId) {
    CommonTools::playSoundEffect("collect_new_temp_01.mp3");
    send(MessageId::CollectProduct, onlyId);
}

void SocketSendController::sendInceaseProduceBuildingBox(int onlyId) { send(MessageId::AddQueueSlot, onlyId); }

void SocketSendController::sendMineCreateItem(int toolId) { send(MessageId::BlastMine, toolId); }

void SocketSendController::sendFruitTreeHarvest(int treeId) { send(MessageId::PickFruit, treeId); }

void SocketSendController::sendRemoveFruitTree(int treeId) { send(MessageId::RemoveFruitTree, treeId); }

// The target id alone does not say what is sped up; the kind byte behind it does that.
void SocketSendController::sendQuick(int targetId, int kind) { send(MessageId::SpeedUp, targetId, Byte{kind}); }

void SocketSendController::sendGetBoxReward(int boxKey, int mode) { send(MessageId::OpenRewardBox, boxKey, mode); }

// House first, then model; the feeding and harvesting messages below put the animal before the
// house.
void SocketSendController::sendBuyAnimal(int houseId, int modelId) { send(MessageId::BuyAnimal, houseId, modelId); }

void SocketSendController::sendFeedAnimal(int animalId, int houseId) { send(MessageId::FeedAnimal, animalId, houseId); }

void SocketSendController::sendHarvestAnimal(int animalId, int houseId) {
    send(MessageId::HarvestAnimal, animalId, houseId);
}

void SocketSendController::sendPetEatFeed(int petId, int houseId) {
    // Away from the own farm the call ends silently, and the caller gets no sign that nothing was
    // sent.
    if (OperationValidate::validataNowSceneMe()) send(MessageId::PetEats, petId, houseId);
}

int SocketSendController::sendUpdataMascotModelPoint(int petId, int houseId, int row, int column) {
    // Column goes before row here too, but both as full integers, unlike the byte positions of
    // buildings. A 0 can mean the wrong scene, a filtered frame or no link; the caller cannot tell
    // these apart.
    return OperationValidate::validataNowSceneMe() ? send(MessageId::MoveFigure, petId, houseId, column, row) : 0;
}

void SocketSendController::sendSeekHelp(int kind, int targetId) { send(MessageId::SeekHelp, Byte{kind}, targetId); }

// The first parameter never reaches the frame; the kind, one of the HelpKind values, decides what
// targetId refers to.
void SocketSendController::sendHelpFriends(int /*unused*/, int kind, int targetId, int ownerId) {
    send(MessageId::GiveHelp, Byte{kind}, targetId, ownerId);
}

void SocketSendController::sendFillFriendBox(int boxIndex, int ownerId, int itemId, int count) {
    // The 1 is HelpKind::BalloonBox. The box index takes the place of the target id, and the item
    // and its count follow, which the general form in sendHelpFriends does not have.
    send(MessageId::GiveHelp, Byte{1}, boxIndex, ownerId, itemId, count);
}

// Mirrors sendHelpFriends with the roles turned round: the last id is the helper's, not the
// owner's.
void SocketSendController::sendThankFriendHelp(int kind, int targetId, int helperId) {
    send(MessageId::ThankHelper, Byte{kind}, targetId, helperId);
}

// The name is read from the server link at the moment of sending, so it must have been stored
// there before the garden is entered.
void SocketSendController::sendGoSecretGarden() { send(MessageId::EnterGarden, GameServer::getInstance()->signInName); }

void SocketSendController::sendCropGardenLand(int seedId, int landId) {
    // Seed before land, the reverse of sendFarmingLand. Both are ints, so the compiler will not
    // notice a swap.
    send(MessageId::SowGardenPlot, seedId, landId);
}

void SocketSendController::sendHarvestGardenLand(int landId) { send(MessageId::HarvestGardenPlot, landId); }

void SocketSendController::sendExpansionGardenLand(int landId) { send(MessageId::ExpandGarden, landId); }

// The garden has message ids of its own, so a garden building must go through here and not through
// sendBuildingCreateItem, although both play the same sound.
void SocketSendController::sendCreateGardenSynthsisi(int buildingId, int itemId) {
    CommonTools::playSoundEffect("add_to_queue.mp3");
    send(MessageId::QueueGardenProduct, buildingId, itemId);
}

void SocketSendController::sendHarvestGardenSynthsisiItem(int buildingId) {
    CommonTools::playSoundEffect("collect_new_temp_01.mp3");
    send(MessageId::CollectGardenProduct, buildingId);
}

void SocketSendController::sendGardenSynthesisAddBox(int buildingId) { send(MessageId::AddGardenSlot, buildingId); }

void SocketSendController::beeCup(int beeId, int cup) { send(MessageId::ClaimBeeCup, beeId, cup); }

void SocketSendController::sendUpgradeStore(int serverKind) { send(MessageId::UpgradeStore, serverKind); }

void SocketSendController::sendExpandLand(int area) { send(MessageId::ExpandLand, area); }

void SocketSendController::sendBuyUpgradeTool(int toolId, int count) { send(MessageId::BuyUpgradeTool, toolId, count); }

void SocketSendController::sendBuyMissingGoods(int kind, int targetId, int itemId) {
    send(MessageId::BuyMissingGoods, kind, targetId, itemId);
}

// One message serves three purposes, told apart by its byte. 0 asks for the visitors, so a slot
// number of 0 cannot be used for serving.
void SocketSendController::sendRequestVisitors() { send(MessageId::Visitors, Byte{0}); }

void SocketSendController::sendServeVisitor(int slot) { send(MessageId::Visitors, Byte{slot}); }

// Refusing shares the byte with serving and is moved up by 2: slot 1 is served with 1 and refused
// with 3. Slots 1 and 2 stay clear of each other this way; a slot 3 would be served with the byte
// that refuses slot 1.
void SocketSendController::sendRefuseVisitor(int slot) { send(MessageId::Visitors, Byte{slot + 2}); }

void SocketSendController::sendRefreshOrder(int orderId) { send(MessageId::RefreshOrder, orderId); }

void SocketSendController::sendDeliverOrder(int orderId) { send(MessageId::DeliverOrder, orderId); }

void SocketSendController::sendCancelOrder(int orderId) { send(MessageId::CancelOrder, orderId); }

// The parameter is ignored and the frame carries just its id, so the reward cannot be chosen from
// here.
void SocketSendController::sendGetOrderFormReward(int /*unused*/) { send(MessageId::OrderReward); }

void SocketSendController::sendRequestMoreOrders() { send(MessageId::MoreOrders); }

void SocketSendController::sendFillBalloonBox(int boxIndex) {
    // A fixed marker fills the field for the helper's id, so this frame never names a player.
    send(MessageId::FillBalloonBox, boxIndex, kFilledByOwner);
}

void SocketSendController::sendTaskUpData(int kind) { send(MessageId::BalloonLeaves, Byte{kind}); }

void SocketSendController::sendCallBalloon() { send(MessageId::CallBalloon); }

void SocketSendController::sendPutOnSale(int counter, int itemId, int count, int price) {
    // Only the counter is narrowed to a byte; item, count and price keep the full integer width.
    send(MessageId::PutOnSale, Byte{counter}, itemId, count, price);
}

void SocketSendController::sendAdvertise(int counter) { send(MessageId::Advertise, Byte{counter}); }

void SocketSendController::sendCollectSale(int counter) { send(MessageId::CollectSale, Byte{counter}); }

void SocketSendController::sendRemoveSale(int counter) { send(MessageId::RemoveSale, Byte{counter}); }

void SocketSendController::sendAddCounter() { send(MessageId::AddCounter); }

void SocketSendController::sendClearAdvertCoolDown() { send(MessageId::ClearAdvertCoolDown); }

// Here the counter is a plain int, unlike in the calls for the player's own counters, and the
// owner's id comes before it.
void SocketSendController::sendBuyFriendsGood(int ownerId, int counter) { send(MessageId::BuyGoods, ownerId, counter); }

void SocketSendController::sendRequestAdverts() { send(MessageId::Adverts); }

void SocketSendController::buyAdvertTehui() { send(MessageId::BuyAdvertOffer); }

void SocketSendController::sendRefreshMysticMarket(int kind) { send(MessageId::RefreshMysticMarket, Byte{kind}); }

// The frame has two integer fields; the second is a constant 0 that callers cannot set.
void SocketSendController::sendDirectRecharge(int diamonds) { send(MessageId::DirectRecharge, diamonds, 0); }

void SocketSendController::sendBuyCoinPack(int packIndex) { send(MessageId::BuyCoinPack, packIndex); }

void SocketSendController::sendBuyGem(int tileIndex) { send(MessageId::BuyGem, tileIndex); }

void SocketSendController::buyLimit() { send(MessageId::BuyLimitedOffer); }

void SocketSendController::sendToggleFriend(int playerId) { send(MessageId::ToggleFriend, playerId); }

void SocketSendController::sendRequestFriendList(int kind) { send(MessageId::FriendList, kind); }

void SocketSendController::sendAddFriend(int playerId) { send(MessageId::AddFriend, playerId); }

void SocketSendController::sendRefreshFriend(int friendId, int headNumber, int level, const std::string& name) {
    // The head number is sent as text, so 12 travels as "12", while the level next to it stays an
    // integer.
    send(MessageId::RefreshFriend, friendId, std::to_string(headNumber), level, name);
}

void SocketSendController::sendReadMail(int mailId) { send(MessageId::ReadMail, mailId); }

void SocketSendController::sendClaimMail(int mailId) { send(MessageId::ClaimMail, mailId); }

void SocketSendController::sendNoticeImage() { send(MessageId::NoticePictures); }

void SocketSendController::sendSaveProfile(const PlayerHeadPortraitInfo& profile) {
    // Ten fields in a fixed order. Several neighbours are easy to swap unnoticed, such as number
    // and headNumber or month and day, so follow this order and not that of the struct.
    send(MessageId::SaveProfile, profile.signature, profile.number, profile.headNumber, profile.name, profile.sex,
         profile.birthMonth, profile.birthDay, profile.age, profile.starSign, profile.bloodType);
}

void SocketSendController::sendClaimAchievement(int achievementId) { send(MessageId::ClaimAchievement, achievementId); }

void SocketSendController::sign() { send(MessageId::SignIn); }

void SocketSendController::signExchange(int itemId, int count, int badges) {
    // What is received comes first, as item and count, and the badges come last; all three are
    // plain integers.
    send(MessageId::SignExchange, itemId, count, badges);
}

void SocketSendController::signBu(int mode, int day) { send(MessageId::SignMakeUp, mode, day); }

void SocketSendController::sendGiftCode(const std::string& code) { send(MessageId::GiftCode, code); }

void SocketSendController::sendRequestGachaPrizes() { send(MessageId::GachaPrizes); }

void SocketSendController::sendGachaDraw(int tierIndex, bool paidWithDiamonds) {
    // The flag travels as a byte, 1 when paid with diamonds and 0 otherwise.
    send(MessageId::GachaDraw, Byte{tierIndex}, Byte{paidWithDiamonds});
}

void SocketSendController::sendSpinWheel() { send(MessageId::SpinWheel); }

void SocketSendController::sendBuySpin() { send(MessageId::BuySpin); }

void SocketSendController::sendEventHandIn(int itemId, int count) { send(MessageId::EventHandIn, itemId, count); }

void SocketSendController::sendClaimEventStage(int stageIndex) { send(MessageId::ClaimEventStage, stageIndex); }

void SocketSendController::sendClaimEventReward() { send(MessageId::ClaimEventReward); }

// Sent with a constant 0 as its only field.
void SocketSendController::sendTomSystemInfo() { send(MessageId::HelperState, 0); }

void SocketSendController::sendBuyTom(int choice) {
    // The discount state is taken from the player's data when the frame is built, so the caller
    // passes only the choice and the stored state must be current by then.
    send(MessageId::HireHelper, PlayerDataManager::getInstance()->tomDiscountState, choice);
}

void SocketSendController::sendTomFindItem(int itemId) { send(MessageId::HelperSearch, itemId); }

// Takes the position of an offer, not an item id as sendTomFindItem does.
void SocketSendController::sendTomBuyItem(int offerIndex) { send(MessageId::BuyHelperFind, offerIndex); }

// Carries no fields, so it cannot say which item or how many are meant.
void SocketSendController::itemToCangku() { send(MessageId::HelperDelivers); }
