/*
 * Turns an order's reset time into a timer that asks the server for a fresh order once the wait is
 * over.
 */
#include "trade/orders/DingDanData.h"

#include "data/Tools.h"
#include "net/SocketSendController.h"

namespace {
constexpr std::string_view kWaitTimer = "wait";
}  // namespace

void DingDanData::setResetTime(int serverTime) {
    resetTime_ = serverTime;
    // Both 0 and kNotSet count as not waiting, so either one drops a pending timer.
    isWaiting() ? timeFun() : unschedule(kWaitTimer);
}

void DingDanData::timeFun() {
    // A reset time already in the past gives 0 seconds, not a negative delay.
    const int seconds = std::max(Tools::secondsUntil(resetTime_), 0);
    scheduleOnce(kWaitTimer, static_cast<float>(seconds), [this] { timeOver(); });
}

void DingDanData::timeOver() { SocketSendController::getInstance()->sendRefreshOrder(id); }
