// While the chat panel is closed the HUD hears the chat kit: it joins the world room and files what arrives.
#include <cstdlib>

#include "chat/GotyeAPI.h"
#include "component/Ui.h"
#include "data/PlayerDataManager.h"
#include "data/SettingKeys.h"
#include "hud/GameUILayer.h"
#include "social/chat/ChatMessageInfo.h"
#include "social/chat/ChatPanel.h"

namespace {
// Room joined when the login host has no pair in the setting.
constexpr int64_t kRoomOfOtherHosts = 13439;
constexpr const char* kDefaultRoomTable = "127.0.0.1=350208";
constexpr float kSlideSeconds = 0.2f;

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }
gotyeapi::GotyeAPI& kit() { return *gotyeapi::GotyeAPI::getInstance(); }

void logIn() { kit().login(std::to_string(player().playerId)); }

// The chat rooms' setting pairs login hosts with their world rooms: "host=room,host=room".
int64_t worldRoomOf(const std::string& host) {
    for (const std::string& pair :
         CommonTools::splite(settings().getString(settingKeys::kChatRooms, kDefaultRoomTable), ",")) {
        if (pair.starts_with(host + "=")) return std::atoll(pair.c_str() + host.size() + 1);
    }
    return kRoomOfOtherHosts;
}
}  // namespace

void GameUILayer::addChatToggle() {
    chatButton = ui::addButton(this, "ui_hd_2131_0.png", {}, [this] { openChatPanel(); });
    chatButton->setPosition(chatButtonHome());
    chatIcon = ui::addPicture(chatButton, "ui_hd_2131_1.png", chatButton->getContentSize().center() - Point{3, 0});
}

// Half the button's own width from the left edge, at mid-height: a button 80 wide rests at x 40.
// Before the button exists x is 0. Closing the panel slides the button back here.
Point GameUILayer::chatButtonHome() const {
    return {chatButton ? chatButton->getContentSize().width / 2 : 0, visibleSize().height / 2};
}

void GameUILayer::onLogin(int status, const gotyeapi::GotyeUser&) {
    logLine("Received gotye login result, result is: %d", status);
    if (status != gotyeapi::kStatusOk && status != gotyeapi::kStatusLoggedInAgain) {
        logLine("Start login to gotye server");
        return logIn();
    }
    // Both accepted statuses, a new login and one that already stood, go on to ask for the rooms.
    // The answer comes in onGetRoomList, which picks the world room.
    kit().clearLocalRoomList();
    kit().requestRoomList(0);
    logLine("Gotye logged in! Status is: %d", kit().isOnline() ? 1 : 0);
}

void GameUILayer::onGetRoomList(int status, int, const std::vector<gotyeapi::GotyeRoom>&,
                                const std::vector<gotyeapi::GotyeRoom>& allRooms) {
    logLine("Got gotye chat room list");
    if (status != gotyeapi::kStatusOk) return;
    player().chatRooms = allRooms;
    logLine("Chat room amount: %lu", static_cast<unsigned long>(allRooms.size()));
    logLine("Current server name: %s", PlayerDataManager::serverName4chat.c_str());
    const int64_t wanted = worldRoomOf(PlayerDataManager::serverName4chat);
    for (const gotyeapi::GotyeRoom& room : player().chatRooms) {
        if (room.id != wanted) continue;
        kit().enterRoom(room);
        // openChatPanel takes a non-zero id here as the sign that the panel may open. If no listed
        // room has the wanted id, currentRoom stays as it was.
        player().currentRoom = room;
        logLine("Chat room name: %s", room.name);
    }
}

void GameUILayer::onEnterRoom(int status, const gotyeapi::GotyeRoom&) {
    if (status == gotyeapi::kStatusRoomFull) playLabelTips("聊天室已经满员啦，正在尝试重新进入哦");
}

void GameUILayer::onReceiveMessage(const gotyeapi::GotyeMessage& message, bool) {
    logLine("Received new message from gotye server");
    const auto info = ChatMessageInfo::parse(message.text);
    // Text that does not parse is dropped, and so is a message reaching a HUD that is no longer
    // the current one, so it is neither filed nor signalled.
    if (!info || current() != this) return;
    // The pulse repeats forever, so it starts only on an idle icon; otherwise each message would
    // stack another one. In the secret garden there is no pulse, but the message is still filed
    // below.
    if (!player().inSecretGarden && chatIcon && chatIcon->getRunningActionCount() == 0) {
        logLine("Play toggle button effect");
        chatIcon->runAction(act::repeatForever(act::sequence(act::scaleTo(0.5f, 1.5f), act::scaleTo(0.5f, 1))));
    }
    logLine("Received message is: %s", message.text.c_str());
    info->addTo(info->isWorld() ? player().worldMessages : player().whisperMessages);
}

// Stopping halfway through a pulse leaves the icon somewhere between 1 and 1.5, hence the explicit
// return to scale 1.
void GameUILayer::stopChatBlink() {
    chatIcon->stopAllActions();
    chatIcon->setScale(1);
}

// Works as a toggle: the first press opens the panel, the next slides it out. Until a room is
// known it shows a tip instead, and logs in again if the kit is offline.
void GameUILayer::openChatPanel() {
    if (player().currentRoom.id == 0) {
        playLabelTips("正在进入聊天室中，请耐心等待哦~");
        if (!kit().isOnline()) {
            logLine("Start login to gotye server when player clicked the toggle button and still not logged in gotye");
            logIn();
        }
        return;
    }
    logLine("Enter openChatPanel function");
    stopChatBlink();
    if (!isChatOpen && !chatPanel) {
        logLine("Open the chat panel!");
        // The HUD stops listening while the panel is open; the closing branch below registers it
        // again. The two calls must stay paired.
        kit().removeListener(*this);
        isChatOpen = true;
        chatPanel = ChatPanel::create();
        chatPanel->openPanel();
        return;
    }
    logLine("Close the chat panel! %d", isChatOpen ? 1 : 0);
    if (chatPanel) {
        const Point outOfView{-chatPanel->panelWidth / 2, chatPanel->panelHeight / 2};
        chatPanel->runAction(act::easeExponentialOut(act::moveTo(kSlideSeconds, outOfView)));
    }
    // The panel is released only when the button has finished its slide, so the panel stays alive
    // for its own slide of the same length. Until then isChatOpen remains true.
    chatButton->runAction(act::sequence(act::easeExponentialOut(act::moveTo(kSlideSeconds, chatButtonHome())),
                                        act::call([this] { releaseChatPanel(); })));
    chatIcon->setRotationSkewY(0);
    kit().addListener(*this);
}

void GameUILayer::releaseChatPanel() {
    logLine("GameUILayer::releaseChatPanel");
    if (chatPanel) chatPanel->closePanel();
    chatPanel = nullptr;
    isChatOpen = false;
}
