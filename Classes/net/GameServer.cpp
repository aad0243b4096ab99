/*
 * Owns the one socket to the game server and decides which frames go out on it. Received bodies
 * are passed to GameExecuter's queue on the receive thread, while a failed write or a reported end
 * raises its isError flag, so recovery happens on the main thread. Opening a new connection first
 * destroys the old one, which waits for its thread to finish.
 */
#include "net/GameServer.h"

#include "app/HelloWorld.h"
#include "chat/GotyeAPI.h"
#include "data/OperationValidate.h"
#include "data/PlayerDataManager.h"
#include "net/BaseSock.h"
#include "net/GameExecuter.h"

namespace {

constexpr MessageId kAllowedOnAVisit[] = {
    MessageId::Heartbeat,   MessageId::OpenRewardBox, MessageId::Diamonds,      MessageId::GiveHelp,
    MessageId::EnterFarm,   MessageId::BuyGoods,      MessageId::Adverts,       MessageId::ToggleFriend,
    MessageId::FriendList,  MessageId::AddFriend,     MessageId::RefreshFriend, MessageId::Ranking,
    MessageId::BuyCoinPack, MessageId::BuyGem,
};

bool mayBeSent(MessageId id) {
    // Until the initial data is accepted nobody counts as visiting, so login messages pass
    // whatever the scene check says. After that, a visit limits sending to the list above.
    const bool visiting = GameExecuter::getInstance()->isAccepted && !OperationValidate::validataNowSceneMe();
    return !visiting || std::ranges::count(kAllowedOnAVisit, id) > 0;
}

}  // namespace

GameServer* GameServer::getInstance() {
    static GameServer instance;
    return &instance;
}

GameServer::GameServer() {
    logLine("切 GameServer 初始化了");
    GameExecuter::getInstance();  // made first, so that it outlives the receive thread
}

GameServer::~GameServer() = default;

bool GameServer::reConnect(const std::string& host, uint16_t port) {
    auto* executer = GameExecuter::getInstance();
    if (socket_) logLine("guanbi de it %d", socket_->closeSocket());
    socket_.reset();  // what the old connection queued still runs

    // Read once on the calling thread and copied into onEnd, so the receive thread does not touch
    // the player data. Later changes to beforeGameLogin do not affect this connection.
    const bool reportsLoss = !PlayerDataManager::getInstance()->beforeGameLogin;
    const auto onEnd = [executer, reportsLoss] {
        if (!reportsLoss) return;
        logLine("zhi jie chu");
        executer->isError = true;
    };
    socket_ = std::make_unique<BaseSock>(
        [executer](std::unique_ptr<Buffer> body) { executer->receive(std::move(body)); }, onEnd);
    const bool connected = socket_->Connect(host, port);
    // Started even when Connect failed: the thread then ends at once, and onEnd reports the loss
    // by the usual path if reportsLoss is set.
    socket_->threadStart();
    return connected;
}

int GameServer::send(const BufferIO& frame) {
    const MessageId id = frame.id();
    // Comes before the socket check, so the login scene's countdown starts even if the account
    // message cannot be sent.
    if (auto* loginScene = HelloWorld::running(); loginScene && id == MessageId::Account) {
        loginScene->openServerCountdown();
    }
    if (!socket_ || !mayBeSent(id)) return 0;

    logLine("actionID:%d", id);
    if (frame.wasAppendRefused()) logLine("the length of the send data is out of range");
    if (socket_->sendMessage(frame)) return frame.getDataUsed();
    GameExecuter::getInstance()->isError = true;
    return 0;
}

void GameServer::closeServer() {
    gotyeapi::GotyeAPI::getInstance()->removeAllListeners();
    gotyeapi::GotyeAPI::getInstance()->logout();
    closeSocket();
}

void GameServer::closeSocket() {
    if (socket_) socket_->closeSocket();
}

// Unlike closeSocket, which keeps the object and lets the thread report its end, this destroys the
// socket and returns after its thread has been joined.
void GameServer::dropConnection() { socket_.reset(); }
