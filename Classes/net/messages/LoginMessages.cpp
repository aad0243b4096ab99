// The login, the link and the player's record.

#include "app/HelloWorld.h"
#include "app/LoadingScreen.h"
#include "app/SystemNotifications.h"
#include "chat/GotyeAPI.h"
#include "component/CommonTools.h"
#include "data/FeatureLevels.h"
#include "data/LayerManager.h"
#include "data/OperationValidate.h"
#include "data/SettingKeys.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/tasks/NewerTaskController.h"
#include "map/cloud/SmallCloud.h"
#include "map/layers/BuildingLayer.h"
#include "net/GameExecuter.h"
#include "net/GameServer.h"
#include "net/HttpRequestManager.h"
#include "net/SocketSendController.h"
#include "net/messages/Handlers.h"
#include "net/messages/SocketSendReturnController.h"

using namespace messages;

namespace {

// Enough for three one-digit flags and their two commas: "1,0,1,7" is cut to "1,0,1" and splits
// into three pieces. A shorter text is kept whole.
constexpr size_t kGiftFlagsLength = 5;

void stopLoginCountdown() {
    if (HelloWorld* scene = HelloWorld::running()) scene->stopServerCountdown();
}

// With nothing stored the id counts as -1, so the first announcement from the server is taken as
// new and its text is requested.
bool isKnownAnnouncement(int id) { return id == settings().getInt(settingKeys::kAnnouncementId, -1); }

// Shows the stored announcement, or logs in when there is nothing to say.
void announce() {
    const std::string text = settings().getString(settingKeys::kAnnouncementText);
    // The flag tells whether the server is open: onAccount sets it and onServerClosed clears it
    // before either can lead here.
    const bool serverOpen = player().gongGaoShown;
    // Only an open server with no announcement goes straight to the login. With a text, the popup
    // is shown and no login is sent from here.
    if (text.empty() && serverOpen) return SocketSendController::getInstance()->login();
    // The text can be empty here only when the server is closed, and then the general notice takes
    // its place.
    SystemNotifications::create()->setStr(text.empty() ? CommonTools::getText("servernotopen") : text);
    if (!serverOpen) GameServer::getInstance()->closeServer();
}

void announceOrAsk(int announcementId) {
    logLine("gonggaoId :%d          nowid:%d", announcementId, settings().getInt(settingKeys::kAnnouncementId, -1));
    // A known id is answered from the settings. For a new one the text is requested, and its
    // arrival in onAnnouncement leads on to announce().
    isKnownAnnouncement(announcementId) ? announce() : SocketSendController::getInstance()->sendRequestAnnouncement();
}

void onAccount(Buffer& in) {
    stopLoginCountdown();
    player().gongGaoShown = true;
    // The record is filled before announceOrAsk, which may send the login at once. The
    // announcement's id is the last field and is read only then.
    LoginData& record = player().loginData;
    record.account = in.readUTF();
    record.gameHost = in.readUTF();
    record.accountId = in.readInt();
    record.token = in.readUTF();
    announceOrAsk(in.readInt());
}

void onServerClosed(Buffer& in) {
    logLine("~~~~~~~~~server is not open~~~~~~~");
    stopLoginCountdown();
    // Set before the request below, so that when the text arrives announce() still takes the path
    // for a closed server and closes the connection after the popup.
    player().gongGaoShown = false;
    if (!isKnownAnnouncement(in.readInt())) return SocketSendController::getInstance()->sendRequestAnnouncement();
    SystemNotifications::create()->setStr(settings().getString(settingKeys::kAnnouncementText));
    GameServer::getInstance()->closeServer();
}

void onAnnouncement(Buffer& in) {
    // Id and text are saved together and first, because announce() reads the text back from the
    // settings. The next time this id arrives, no request is needed.
    settings().setInt(settingKeys::kAnnouncementId, in.readInt());
    settings().setString(settingKeys::kAnnouncementText, in.readUTF());
    settings().flush();
    announce();
}

void onLoginAnnouncement(Buffer& in) {
    in.skipInts(1);
    const std::string text = in.readUTF();
    // An empty text means there is nothing to wait for, so the login goes out at once. Otherwise
    // only the popup appears; unlike in onAnnouncement, the text isn't stored.
    if (text.empty()) return SocketSendController::getInstance()->login();
    auto* popup = SystemNotifications::create();
    popup->staysOpen = true;
    popup->setStr(text);
}

void onLogin(Buffer& in) {
    logLine("切 1001 is back!");
    // The player's record is read before the flags and events, so whatever reacts to them finds it
    // filled.
    SocketSendReturnController::receivePlayerInfo(in);
    player().isLogin = true;
    Tools::getInstance()->isInGame = true;
    emit(events::kResetFriendButton);
    emit(events::kPlayerInfoInitOk);
    GameExecuter::getInstance()->addSchedule();
}

void onRechargeGifts(Buffer& in) {
    RechargeGift gift;
    gift.isYueka = in.readInt();
    // The remaining count is in the message only when the first int is 1. Reading it in other
    // cases would eat into the text that follows.
    if (gift.isYueka == 1) gift.remain = in.readInt();
    gift.gifts = splitText(in.readUTF().substr(0, kGiftFlagsLength), ',');
    logLine("isYueka %d remain %d", gift.isYueka, gift.remain);
    for (const std::string& flag : gift.gifts) logLine("gift %s", flag);
    player().firstRecharge = gift;
}

void onDiamonds(Buffer& in) {
    player().diamonds = in.readInt();
    logLine("RETUNR_REQUEST_NOW_DIAMONDS :%d", player().diamonds);
    // The balance is followed by the same fields as in the recharge gifts message, so its handler
    // reads the rest. Both events wait until balance and gifts are stored.
    onRechargeGifts(in);
    emit(events::kMoneyUpdate);
    emit(events::kGift);
}

void onDiamondsAdded(Buffer& in) {
    in.skipInts(1);
    // Goes through moneyChangeType as a change to the balance, whereas onDiamonds overwrites the
    // balance itself.
    player().moneyChangeType(MoneyType::kDiamonds, in.readInt(), true);
}

void onEnterFarm(Buffer& in) {
    OtherPlayerData& owner = player().otherPlayer;
    owner.name = in.readUTF();
    owner.headText = in.readUTF();
    owner.headNumber = leadingInt(owner.headText);
    owner.level = in.readInt();
    // The skips stand for fields that aren't used here. Their number must match the message
    // exactly, or every later field is read from the wrong place.
    in.skipInts(11);
    MapDataManager::getInstance()->ownerId = in.readInt();
    in.skipInts(1);
    const std::string shipReward = in.readUTF();
    // Read only to move past a second text.
    in.readUTF();
    in.skipInts(3);
    // The signature and the profile numbers are present only when this int is 1. The expansion
    // mask follows in both cases, so it is read outside the block.
    if (const bool hasProfile = in.readInt() == 1; hasProfile) {
        owner.signature = in.readUTF();
        readProfileNumbers(in, owner);
    }
    player().expansionMask = in.readInt();

    showShip(owner.level, shipReward);
    logLine("scene Name:%d  level:%d", MapDataManager::getInstance()->ownerId, owner.level);
    // The message also serves the player's own farm, and only there are the level's features
    // reset.
    if (OperationValidate::validataNowSceneMe()) player().resetLevelOpenSystem(owner.level);
    post(events::kOpenTanWei);
    if (GameUILayer* hud = LayerManager::hud()) hud->sceneChange();
}

// Each layer's part is skipped on its own while that layer is missing.
void completeOwnFarm(GameUILayer* hud, BuildingLayer* buildings) {
    if (hud) hud->resetFriendBtnVisible();
    if (buildings) {
        buildings->initViewMascot();
        if (player().level >= FeatureLevel::kHelper) {
            buildings->initTomSystemView();
            // The cloud is tested on its own, as the layer may be there without one.
            if (buildings->smallCloud) buildings->smallCloud->refresh();
        }
    }
    if (hud) hud->resetHuoDongTanHao();
}

// The message has no fields that are read; its arrival alone marks the farm as complete. Parts for
// the own farm come first, then isAccepted is set before the event that announces it, and the rest
// applies to any farm.
void onFarmComplete(Buffer&) {
    BuildingLayer* buildings = LayerManager::buildings();
    if (OperationValidate::validataNowSceneMe()) completeOwnFarm(LayerManager::hud(), buildings);
    GameExecuter::getInstance()->isAccepted = true;
    emit(events::kSocketAcceptOver);
    if (buildings) {
        buildings->rewardBoxAllowed = true;
        buildings->initMapStyle();
    }
    if (GameUILayer* hud = LayerManager::hud()) hud->newbieGuidePromptDetection();

    // Counts the progress only while it is still kUncounted, so returning to a farm later doesn't
    // start the count again once it is set.
    if (auto* tasks = NewerTaskController::getInstance(); tasks->progress == NewerTaskController::kUncounted) {
        tasks->setProgress();
        tasks->isSuccess();
    }
    emit(events::kCheckChengJiuOver);
    // Logs in to the chat only while offline, since this handler runs again with each farm that is
    // loaded. The player's id serves as the chat name.
    if (auto* chat = gotyeapi::GotyeAPI::getInstance(); !chat->isOnline()) {
        logLine("log in to the chat");
        logLine("PlayerID is: %d", player().playerId);
        chat->login(std::to_string(player().playerId));
    }
}

// The method is a template argument, not a captured value, so each use is an ordinary function
// that fits the table's pointer type.
template <void (GameUILayer::*show)(Buffer&)>
void toDebugOverlay(Buffer& in) {
    if (GameUILayer* hud = LayerManager::hud()) (hud->*show)(in);
}

}  // namespace

void SocketSendReturnController::receivePlayerInfo(Buffer& in) {
    LoadingScreen::getInstance()->start2(true);
    PlayerDataManager& me = player();
    const std::string name = in.readUTF();
    const std::string text2 = in.readUTF();
    // Reading into an array in a loop fixes the order of the 14 ints. The names below are bound by
    // position and must be exactly as many, so a new field changes both places.
    std::array<int, 14> numbers;
    for (int& number : numbers) number = in.readInt();
    const auto [level, totalExp, coins, diamonds, green, blue, purple, orange, warehouseCapacity, barnCapacity,
                serverTime, advertCoolDown, playerId, brandCoins] = numbers;
    const std::string shipReward = in.readUTF();
    const std::string figureCell = in.readUTF();
    // The cell is written as "column,row": "4,7" gives column 4 and row 7.
    me.mascotModelCol = numberAt(figureCell, 0);
    me.mascotModelRow = numberAt(figureCell, 1);
    me.loveNum = in.readInt();
    me.flowerMaxNum = in.readInt();
    me.loginValue3 = in.readInt();
    me.guideMovieLevel = in.readInt();
    const int flags = in.readByte();
    int bit = 0;
    // One bit for each flag, lowest first. The value stored is the bit's own weight, not 1: a byte
    // of 12 gives isRoulette 4, isNiuDan 8 and the others 0. Test these fields against 0, not for
    // equality with 1.
    for (int* flag : {&me.loginFlag1, &me.loginFlag2, &me.isRoulette, &me.isNiuDan, &me.loginFlag5}) {
        *flag = flags & 1 << bit++;
    }
    MapDataManager::getInstance()->buildingOnlyIdMax = in.readInt();
    me.expansionMask = in.readInt();
    logLine("flowerMaxNum    flowerMaxNum    flowerMaxNum :%d", me.flowerMaxNum);

    me.setPlayerInfo(name, text2, level, totalExp, 0, coins, diamonds, green, blue, purple, orange, warehouseCapacity,
                     barnCapacity, serverTime, advertCoolDown, playerId, brandCoins);
    // After a login the farm on show is the player's own, until onEnterFarm names another owner.
    MapDataManager::getInstance()->ownerId = playerId;
    LayerManager::getInstance();  // the pushes that follow are built into the layers
    me.resetLevelOpenSystem(level);
    // Needs the layers from above, because showShip drops the ship when there is no building
    // layer.
    showShip(level, shipReward);
    me.nowCanFindItem();
    HttpRequestManager::getInstance()->requestRankingResource();
}

void SocketSendReturnController::receiveGetPlayerInfo(Buffer& in) {
    // Two texts and three ints are stepped over; only the int behind them is used.
    in.readUTF();
    in.readUTF();
    in.skipInts(3);
    player().chanegData(in.readInt());
}

void SocketSendReturnController::receiveNewbieGuideStop(Buffer& in) {
    // Read into a variable first, so that the text is taken before the number in the call below.
    const std::string step = in.readUTF();
    NewbieGuideController::getInstance()->setServerNewbeiGuidData(step, in.readInt());
}

// The qualified name is needed: with only a using directive, a plain login() would define a new
// function outside the namespace.
Table messages::login() {
    return {
        {MessageId::Heartbeat,
         [](Buffer&) {
             GameExecuter::getInstance()->isHeratBack = true;
             logLine("切 心跳回来了！！ isHeratBack = true ");
         }},
        {MessageId::Account, onAccount},
        {MessageId::Login, onLogin},
        {MessageId::RefreshPlayer, SocketSendReturnController::receiveGetPlayerInfo},
        {MessageId::SetName, [](Buffer& in) { player().playerName = in.readUTF(); }},
        {MessageId::GuideStep, SocketSendReturnController::receiveNewbieGuideStop},
        {MessageId::LoginAnnouncement, onLoginAnnouncement},
        {MessageId::PlayerFlag, [](Buffer& in) { player().serverFlag = in.readByte() != 0; }},
        {MessageId::Diamonds, onDiamonds},
        {MessageId::EnterFarm, onEnterFarm},
        {MessageId::FarmComplete, onFarmComplete},
        {MessageId::DebugPlayer, toDebugOverlay<&GameUILayer::setExpla>},
        {MessageId::DebugStores, toDebugOverlay<&GameUILayer::setItemLa>},
        {MessageId::DiamondsAdded, onDiamondsAdded},
        {MessageId::ServerClosed, onServerClosed},
        {MessageId::Announcement, onAnnouncement},
        {MessageId::RechargeGifts, onRechargeGifts},
    };
}
