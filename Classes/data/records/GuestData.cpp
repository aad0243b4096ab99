/*
 * Decides from the server time whether a visitor is placed, walks in or is still awaited. daojishi
 * handles a due time at once or schedules update, which polls until the time has passed and then
 * calls timeup. A slot without a needed item asks the server for visitors instead of adding one.
 */
#include "data/records/GuestData.h"

#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/Tools.h"
#include "map/layers/BuildingLayer.h"
#include "net/SocketSendController.h"

namespace {
// A guest who came longer ago than this is not seen walking in.
constexpr int kWalkInSeconds = 20;
}  // namespace

void GuestData::daojishi() {
    unscheduleUpdate();
    const int now = Tools::getServerTimer();
    const double wait = Tools::getSystemTimeDifference(arriveTime);
    logLine("guest is coming , itemid = %d , time = %d , nowTime = %d , cha = %f", needItemId, arriveTime, now, wait);

    const bool wantsItem = needItemId != 0;
    // A negative wait means the time has passed: with an item needed, -25 places the visitor
    // without the walk, -5 goes to timeup and 3 keeps counting.
    if (wantsItem && arriveTime != kNoTime && wait < -kWalkInSeconds) {
        if (BuildingLayer* layer = LayerManager::buildings()) layer->addVisitor(guestStyle, guestIndex, false);
        MapDataManager::getInstance()->setVisitorWait(guestIndex);
    } else if (wantsItem ? wait <= 0 : wait < 0) {
        timeup();
    } else {
        if (!wantsItem) logLine("will request %f second later--------------------", wait);
        scheduleUpdate();
    }
}

void GuestData::update(float) {
    if (Tools::getServerTimer() <= arriveTime) return;
    unscheduleUpdate();
    timeup();
}

void GuestData::timeup() {
    if (needItemId == 0) {
        SocketSendController::getInstance()->sendRequestVisitors();
    } else if (BuildingLayer* layer = LayerManager::buildings()) {
        layer->addVisitor(guestStyle, guestIndex, true);
    }
}
