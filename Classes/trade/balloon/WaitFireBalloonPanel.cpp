/*
 * Builds a waiting screen in init: a running count to the arrival time, icons for the coming cargo
 * and a button that buys an immediate arrival. A tap on the button checks the diamonds, marks the
 * order in the player's data and sends a request, but charges nothing yet. The charge and the
 * balloon's entry on the map follow in ArriveAtOnceEnd once kLiJiDaoGang is raised. The panel
 * listens for that same event on its own account, just to close itself.
 */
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
constexpr Point kCaptionAt{-255, 165};
constexpr ui::TextStyle kCaptionStyle = ui::style(kTextFont, 32, ui::kDark).anchored(anchor::kLeft);
constexpr Point kCountdownAt{145, 165};
constexpr ui::TextStyle kCountdownStyle =
    ui::style(kTextFont, 32, ui::palette(0)).outlined(colors::kBlack, 1).anchored(anchor::kLeft);
constexpr Point kNextCargoAt{0, 100};
// No size or colour is given for these words: dark, as the other words on the paper.
constexpr ui::TextStyle kWordsStyle = ui::style(kTextFont, 26, ui::kDark);
constexpr Point kCargoBackAt{0, -40};
constexpr Size kCargoBackSize{586, 180};
constexpr float kCargoStep = 175;
constexpr Point kFirstCargoAt{-180, -50};
constexpr Point kArriveWordsAt{0, -180};
constexpr Point kArriveButtonAt{0, -240};
constexpr Point kArriveCaptionAt{118, 28};  // from the button's lower left corner
// The caption of a second-type button label: white, without shadow or outline.
constexpr ui::TextStyle kArriveCaptionStyle = ui::style(kTextFont, 25, colors::kWhite);
constexpr Point kPriceAt{146, -178};
constexpr ui::TextStyle kPriceStyle = ui::style(kBoldFont, 30, {83, 79, 68});
constexpr Point kDiamondAt{177, -176};
constexpr float kDiamondScale = 0.7f;

// Runs on the answer rather than on the tap, and uses nothing of the panel, which the same event
// closes. The charge is made even when there is no building layer; the balloon's entry is then
// skipped.
void ArriveAtOnceEnd() {
    trade::pay(ItemId::kDiamond, -balloonRules::kArriveAtOncePrice, trade::screenCenter() + Point{0, 90});
    if (auto* farm = LayerManager::buildings()) farm->ballonIntoMainScene(true);
}
}  // namespace

bool WaitFireBalloonPanel::init() {
    panelKind = kPanelMark;
    setPanelSize(static_cast<int>(kTradeSize.width), static_cast<int>(kTradeSize.height));
    setTitle2("loadingofgoods");
    ui::addText(this, "nextBalloonCanArriveTime", kCaptionAt, kCaptionStyle);
    countdown_ = add(CountdownLabel::create(kCountdownStyle), kCountdownAt);
    addNextCargo();
    addArriveButton();
    scheduleArrive();
    listen(events::kLiJiDaoGang, [this] { closePanel(); });
    return true;
}

void WaitFireBalloonPanel::addNextCargo() {
    ui::addText(this, "nextDingdan", kNextCargoAt, kWordsStyle);
    ui::addSlice(this, "ui_hd_2046.png", kCargoBackSize, kCargoBackAt);
    const auto& cargo = trade::player().balloonWaitIds;
    // The index modulo 3 picks the column, so entries 0, 1 and 2 stand at x -180, -5 and 170. An
    // empty list leaves just the backing plate.
    for (size_t i = 0; i < cargo.size(); ++i) {
        trade::addIcon(this, cargo[i], kFirstCargoAt + Point{static_cast<float>(i % 3) * kCargoStep, 0},
                       TipsStyle::Recipe);
    }
}

void WaitFireBalloonPanel::addArriveButton() {
    ui::addText(this, "fireBalloonArriveAtOnces", kArriveWordsAt, kWordsStyle);
    arriveButton_ = ui::addGreyButton(this, "ui_hd_2026_0.png", kArriveButtonAt, [this] { ArriveAtOnce(); });
    arriveButton_->setName("fireBalloonArriveAtOnce");
    // The caption's place is given from the button's corner, while children of the button are
    // placed from its middle, so half the picture is subtracted. A picture of 236 by 56 would put
    // the caption at 0, 0.
    const Size button = picture("ui_hd_2026_0.png").size;
    arriveButton_->label =
        ui::addText(arriveButton_, "fireBalloonArriveAtOnce",
                    kArriveCaptionAt - Point{button.width / 2, button.height / 2}, kArriveCaptionStyle);
    arriveButton_->label->setZOrder(1);
    // The button starts grey while a balloon is already flying in. With no building layer or no
    // balloon on it, there is nothing to wait for and the button is enabled.
    const BuildingLayer* farm = LayerManager::buildings();
    arriveButton_->setEnabled(!(farm && farm->balloon && farm->balloon->isFlyingIn()));
    ui::addLabel(this, std::to_string(balloonRules::kArriveAtOncePrice), kPriceAt, kPriceStyle);
    ui::addPicture(this, "2019.png", kDiamondAt, kDiamondScale);
}

// The wait reads 0 seconds through the second of the arrival and clears after it, so the count runs to the next one.
void WaitFireBalloonPanel::scheduleArrive() {
    // Takes back the second that the target below adds: ten seconds before the arrival 11 are left
    // and 10 is shown, at the arrival 1 is left and 0 is shown.
    countdown_->formatter = [](int left) { return left > 0 ? CommonTools::getTimeString(left - 1, false) : ""; };
    countdown_->countTo([] { return int64_t{trade::player().fireBalloon.arriveTime} + 1; });
}

void WaitFireBalloonPanel::ArriveAtOnce() {
    // Greyed before anything else, so that a second tap cannot send another request while the
    // first is under way.
    arriveButton_->setEnabled(false);
    if (trade::player().diamonds < balloonRules::kArriveAtOncePrice) return logLine(" you have not enough diamond !");
    trade::player().fireBalloon.arriveAtOnce = true;
    // Booked before the request is sent, so that the wait is in place whenever the answer comes.
    // The wait belongs to the login, so closing the panel does not cancel the charge.
    trade::bookOnAnswer(events::kLiJiDaoGang, ArriveAtOnceEnd);
    trade::server().sendCallBalloon();
}
