/*
 * Runs the main thread's part of the connection from update: refresh the farm, deal with a lost
 * link, then execute the queued bodies. The receive thread reaches in through the queue, guarded
 * by queueMutex, and through the atomic isError, which a later update picks up. The heartbeat
 * timer raises the same flag when a beat stays unanswered. Going to the background stops that
 * timer; coming back either restarts it or logs in again.
 */
#include "net/GameExecuter.h"

#include "component/PanelManager.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/panels/NetworkErrorPanel.h"
#include "map/layers/BuildingLayer.h"
#include "net/SocketSendController.h"
#include "net/messages/Handlers.h"

namespace {

constexpr int kUpdatePriority = 10;
constexpr char kHeartTimer[] = "heart";
constexpr float kBeatSeconds = 60;
constexpr int kLongestAbsenceSeconds = 240;

}  // namespace

GameExecuter* GameExecuter::getInstance() {
    static GameExecuter instance;
    return &instance;
}

GameExecuter::GameExecuter() {
    logLine("切 GameExecuter 初始化了");
    startCheckEf();
}

void GameExecuter::startCheckEf() { scheduleUpdate(kUpdatePriority); }

void GameExecuter::update(float) {
    Tools::resetMTimer();
    refreshFarm();
    // exchange reads and clears the flag in one step, so a loss that another thread reports in
    // between is not wiped out unseen.
    if (isError.exchange(false)) handleLostLink();
    // Taken off the queue before it runs: a message that logs in again empties the queue.
    while (std::unique_ptr<Buffer> body = takeReceived()) execute(*body);
}

void GameExecuter::refreshFarm() {
    if (BuildingLayer* buildings = LayerManager::buildings()) {
        buildings->addRewardBox();
        messages::refreshOrderBoard();
    }
}

void GameExecuter::handleLostLink() {
    removeSchedule();
    isHeratBack = false;
    if (!isAccepted) return;

    auto* panels = PanelManager::getInstance();
    // The notice is shown on the HUD's panel layer: without one (the garden, a farm still loading) it would never
    // open, and the player would wait on a dead link.
    if (!PlayerDataManager::getInstance()->errorPanelOnLoss || !LayerManager::hud()) {
        gameReLogin();
    } else if (!errorPanel_) {
        auto* panel = NetworkErrorPanel::create();
        errorPanel_ = panel;
        panels->OpenPanel(panel);
    }
}

void GameExecuter::receive(std::unique_ptr<Buffer> body) {
    const std::lock_guard lock(queueMutex);
    receiveQueue.push_back(std::move(body));
}

std::unique_ptr<Buffer> GameExecuter::takeReceived() {
    // The lock ends with this function, before the body is executed, so a handler may call receive
    // or forgetConnection without deadlocking.
    const std::lock_guard lock(queueMutex);
    if (receiveQueue.empty()) return nullptr;
    std::unique_ptr<Buffer> body = std::move(receiveQueue.front());
    receiveQueue.pop_front();
    return body;
}

void GameExecuter::forgetConnection() {
    // Call this after the old socket has been destroyed; until then its receive thread could queue
    // another body or raise isError again.
    const std::lock_guard lock(queueMutex);
    receiveQueue.clear();
    isError = false;
}

void GameExecuter::execute(Buffer& body) {
    static const messages::Table kHandlers = messages::all();
    // Reading the id moves the cursor, so the handler starts at the first field behind it. A body
    // whose id has no handler is dropped.
    const auto id = static_cast<MessageId>(body.readInt());
    logLine("------------------------");
    logLine("rec protocal = %0d", id);
    if (const auto handler = kHandlers.find(id); handler != kHandlers.end()) handler->second(body);
    if (body.wasReadPastEnd()) logLine("  already the end of the bytes %d", id);
}

void GameExecuter::sendBeat() {
    SocketSendController::getInstance()->sendHeartbeat();
    isHeratBack = false;
}

void GameExecuter::addSchedule() {
    sendBeat();
    logLine("切 添加心跳定时器60s那个");
    schedule(kHeartTimer, kBeatSeconds, [this] { heart(); });
}

void GameExecuter::removeSchedule() { unschedule(kHeartTimer); }

void GameExecuter::heart() {
    const bool started = PlayerDataManager::getInstance()->gameStartFlag;
    logLine("切 发送心跳的方法 %d %d", isHeratBack, started);
    // sendBeat clears isHeratBack, so finding it still false one interval later means the beat was
    // not answered. That counts as a lost link unless gameStartFlag is set, in which case beats go
    // on regardless.
    if (isHeratBack || started) {
        sendBeat();
        return logLine("切 isHeratBack = false");
    }
    logLine("切 心跳heart方法 m_biserror = true");
    isError = true;
    removeSchedule();
}

void GameExecuter::heartRightNow() {
    logLine("切出游戏 isHeratBack = false heartRightNow %d", PlayerDataManager::getInstance()->isLogin);
    if (!PlayerDataManager::getInstance()->isLogin) return;
    backgroundTime = Tools::getServerTimer();
    removeSchedule();
}

void GameExecuter::checkHeart() {
    if (!PlayerDataManager::getInstance()->isLogin) return;
    logLine("切入游戏 checkHeart() ");
    // Without an error, leaving at 1000 and returning at 1240 is an absence of 240 and resumes the
    // heartbeat; returning at 1241 starts a new login. isError is not cleared here because
    // gameReLogin does that through forgetConnection.
    if (isError || Tools::getServerTimer() - backgroundTime > kLongestAbsenceSeconds) {
        gameReLogin();
    } else {
        addSchedule();
    }
}
