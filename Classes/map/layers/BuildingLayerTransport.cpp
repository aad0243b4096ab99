// The order ship and the fire balloon.

#include "component/CommonTools.h"
#include "component/PanelManager.h"
#include "data/OperationValidate.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/MapDepth.h"
#include "map/transport/Balloon.h"
#include "map/transport/Ship.h"
#include "net/SocketSendController.h"
#include "social/achievements/AchievementId.h"
#include "trade/balloon/WaitFireBalloonPanel.h"

namespace {
constexpr char kArrivalCheck[] = "balloonArrival";
constexpr char kLeavingCheck[] = "balloonLeaving";
constexpr float kBalloonCheckSeconds = 0.5f;
constexpr int kTaskExpired = 0;

FireBalloonInfo& balloonTask() { return PlayerDataManager::getInstance()->fireBalloon; }
}  // namespace

// Makes the ship on first use and returns the same one afterwards. It gives no order to move; the
// callers do that.
Ship* BuildingLayer::dockShip() {
    if (!ship) {
        ship = Ship::createShip();
        addChild(ship, depth::kTransport);
    }
    return ship;
}

// Null both without a ship and when the scene is not the player's own, so one test in the callers
// covers both before they use `ship`.
Ship* BuildingLayer::ownShip() const { return OperationValidate::validataNowSceneMe() ? ship.get() : nullptr; }

void BuildingLayer::viewShip(int exp, int coins, int bonus) {
    // Only a ship made here is told to wait; one already present keeps doing what it was doing.
    if (!ship) dockShip()->mainSceneWait();
    if (exp == 0 && coins == 0 && bonus == 0) return;
    ship->setShipReward(exp, coins, bonus);
    ship->createMoneyEffect();
}

void BuildingLayer::shipgotoMianScene() {
    dockShip();
    if (NewbieGuideController* guide = NewbieGuideController::getInstance(); guide->isStep(GuideStep::OrderForm)) {
        ship->shipUesrNewbieGuidePoint();
        ship->waitForCamera = true;
        guide->newbieGuideCameraFollowShip();
    }
    ship->intoMainScene();
}

void BuildingLayer::openShip() {
    if (ownShip()) ship->outMainScene();
}

bool BuildingLayer::shipIsMainWait() const { return ownShip() && ship->isDocked(); }

void BuildingLayer::setShipReward(int exp, int coins, int bonus) {
    if (ownShip()) ship->setShipReward(exp, coins, bonus);
}

void BuildingLayer::shipLoadingItem() {
    if (ownShip()) ship->loadingItem();
}

// Collects as well as asks: true means the ship held money and getDingDanMoney has just been
// called.
bool BuildingLayer::getShipISMoney() {
    if (!ownShip() || !ship->hasMoney()) return false;
    ship->getDingDanMoney();
    return true;
}

bool BuildingLayer::detectionTouchShip(const Touch& touch) const { return ship && ship->detectionTouchElements(touch); }

bool BuildingLayer::detectionTouchBalloon(const Touch& touch) const {
    return balloon && balloon->detectionTouchElements(touch);
}

// Take arriveTime 100 and leaveTime 200. At 50 both checks are started; at 100 as well, and the
// arrival fires on its first run. At 150 the balloon is put in place at once, unless arriveAtOnce
// is set, and only the leaving check starts. From 200 on the task is reported as expired.
void BuildingLayer::startFireBalloon() {
    FireBalloonInfo& task = balloonTask();
    const int now = Tools::getServerTimer();
    if (now >= task.leaveTime) {
        SocketSendController::getInstance()->sendTaskUpData(kTaskExpired);
        task.taskRunning = false;
        return;
    }
    if (now > task.arriveTime && !task.arriveAtOnce) ballonMainWait();
    if (task.leaveTime != 0) schedule(kLeavingCheck, kBalloonCheckSeconds, [this] { checkBalloonLeaving(); });
    if (task.arriveTime == 0) return;
    // Its second is looked for twice a second; a frame that came late must not make the balloon miss it. A check
    // started after that second would never fire.
    if (now <= task.arriveTime) {
        schedule(kArrivalCheck, kBalloonCheckSeconds, [this] { checkBalloonArrival(); });
    } else {
        unschedule(kArrivalCheck);
    }
}

// Reads leaveTime anew on each run, so a changed time is respected. The check is stopped before
// the report is sent, so that it is not sent again half a second later.
void BuildingLayer::checkBalloonLeaving() {
    if (Tools::getServerTimer() < balloonTask().leaveTime) return;
    unschedule(kLeavingCheck);
    SocketSendController::getInstance()->sendTaskUpData(kTaskExpired);
    ballonOutMainScene();
    CommonTools::sendChengJiuEvent(AchievementId::BalloonBoxesInOneFlight, AchievementId::kResetAmount);
}

void BuildingLayer::checkBalloonArrival() {
    if (Tools::getServerTimer() < balloonTask().arriveTime) return;
    unschedule(kArrivalCheck);
    // Only the topmost panel is looked at; the cast gives null for another kind of panel or for
    // none.
    if (auto* waiting = dynamic_cast<WaitFireBalloonPanel*>(PanelManager::getInstance()->topPanel.get())) {
        waiting->closePanel();
    }
    ballonIntoMainScene(false);
}

Balloon* BuildingLayer::launchBalloon() {
    if (!balloon) {
        balloon = Balloon::createBallon();
        addChild(balloon, depth::kTransport);
    }
    return balloon;
}

void BuildingLayer::ballonIntoMainScene(bool calledAtOnce) {
    // launchBalloon makes sure `balloon` is set, which the next line relies on; calledAtOnce is in
    // place before the flight begins.
    launchBalloon()->calledAtOnce = calledAtOnce;
    balloon->intoMainScene();
}

void BuildingLayer::ballonMainWait() { launchBalloon()->mainSceneWait(); }

void BuildingLayer::ballonOutMainScene() {
    if (balloon) balloon->outMainScene();
}
