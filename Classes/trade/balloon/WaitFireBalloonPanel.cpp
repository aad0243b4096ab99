#include "trade/balloon/WaitFireBalloonPanel.h"

#include "component/Button1.h"
#include "component/CountdownLabel.h"
#include "component/ItemBase.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "map/layers/BuildingLayer.h"
#include "map/transport/Balloon.h"
#include "net/SocketSendController.h"
#include "trade/balloon/BalloonRules.h"
#include "trade/common/TradeSupport.h"

namespace {
constexpr int kPanelMark = 6;
constexpr float kCargoStep = 175;
constexpr ui::TextStyle kCountdownStyle{
    .size = 30, .color = ui::kBrown, .font = kBoldFont, .anchor = anchor::kLeft, .maxWidth = 290};

void ArriveAtOnceEnd() {
    trade::pay(ItemId::kDiamond, -balloonRules::kArriveAtOncePrice, trade::screenCenter() + Point{0, 90});
    if (auto* farm = LayerManager::buildings()) farm->ballonIntoMainScene(true);
}
}  // namespace

bool WaitFireBalloonPanel::init() {
    panelKind = kPanelMark;
    initFramed(kTradeSize, "loadingofgoods");
    ui::addText(this, "nextBalloonCanArriveTime", {70, 165}, {.size = 30, .anchor = anchor::kRight});
    countdown_ = add(CountdownLabel::create(kCountdownStyle), {85, 165});
    addNextCargo();
    addArriveButton();
    scheduleArrive();
    listen(events::kLiJiDaoGang, [this] { closePanel(); });
    return true;
}

void WaitFireBalloonPanel::addNextCargo() {
    ui::addText(this, "nextDingdan", {0, 90}, {.size = 26});
    ui::addSlice(this, "ui_hd_2046.png", {586, 180}, {0, -40});
    float x = -kCargoStep;
    for (int itemId : trade::player().balloonWaitIds) {
        trade::addIcon(this, itemId, {x, -40}, TipsStyle::Recipe);
        x += kCargoStep;
    }
}

void WaitFireBalloonPanel::addArriveButton() {
    ui::addText(this, "fireBalloonArriveAtOnces", {55, -165}, {.size = 26, .anchor = anchor::kRight});
    trade::inkOnPaper(ui::addPrice(this, MoneyType::kDiamonds, balloonRules::kArriveAtOncePrice, {105, -165}, 30));
    arriveButton_ = ui::addGreyButton(
        this, "ui_hd_2026_0.png", {0, -226}, [this] { ArriveAtOnce(); }, "fireBalloonArriveAtOnce", 25);
    const BuildingLayer* farm = LayerManager::buildings();
    arriveButton_->setEnabled(!(farm && farm->balloon && farm->balloon->isFlyingIn()));
}

// The wait reads 0 seconds through the second of the arrival and clears after it, so the count runs to the next one.
void WaitFireBalloonPanel::scheduleArrive() {
    countdown_->formatter = [](int left) { return left > 0 ? CommonTools::getTimeString(left - 1, false) : ""; };
    countdown_->countTo([] { return int64_t{trade::player().fireBalloon.arriveTime} + 1; });
}

void WaitFireBalloonPanel::ArriveAtOnce() {
    arriveButton_->setEnabled(false);
    if (trade::player().diamonds < balloonRules::kArriveAtOncePrice) return logLine(" you have not enough diamond !");
    trade::player().fireBalloon.arriveAtOnce = true;
    trade::bookOnAnswer(events::kLiJiDaoGang, ArriveAtOnceEnd);
    trade::server().sendCallBalloon();
}
