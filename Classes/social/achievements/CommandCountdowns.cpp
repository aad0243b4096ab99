/*
 * Runs the one-second countdowns for the helper, the limited offer and the daily sign-in. The
 * starting methods look at the player's state and schedule a tick under a key of its own; the tick
 * lowers the remaining time in the player data and, at the end, unschedules itself, changes the
 * state and updates what is on screen.
 */
#include "social/achievements/Command.h"

#include "component/MovieClip.h"
#include "data/EventManager.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "map/cloud/SmallCloud.h"
#include "map/layers/BuildingLayer.h"

namespace {
constexpr std::string_view kService = "service";
constexpr std::string_view kRest = "rest";
constexpr std::string_view kDiscount = "discount";
constexpr std::string_view kOffer = "offer";
constexpr std::string_view kMidnight = "midnight";
}  // namespace

void Command::startCountdown(std::string_view key, void (Command::*tick)()) {
    // A countdown already running is left alone, so the starting methods can be called repeatedly.
    if (!isScheduled(key)) schedule(key, 1, [this, tick] { (this->*tick)(); });
}

// The three checks are independent, so several of these countdowns can run side by side.
void Command::tomTimeCountDown() {
    const auto* player = PlayerDataManager::getInstance();
    if (player->tomHireState == 1 && player->tomHireTime > 0) startCountdown(kService, &Command::tomRemainTime);
    if (player->tomWorkState == 0 && player->tomRestTime > 0) startCountdown(kRest, &Command::tomRestTime);
    if (player->tomDiscountState == 1 && player->tomDiscountTime > 0) startCountdown(kDiscount, &Command::tomDazheTime);
}

void Command::tomRemainTime() {
    auto* player = PlayerDataManager::getInstance();
    // Lowers first, then tests, so the count ends at -1: from 2 it goes 1, 0, -1 and takes three
    // ticks. The smallest integer is not lowered, as that would overflow, and ends the countdown
    // at once.
    if (player->tomHireTime > INT32_MIN && --player->tomHireTime >= 0) return;
    unschedule(kService);
    logLine("the helper's service is over: %d", player->tomHireTime);
    player->tomHireState = 0;
}

void Command::tomRestTime() {
    auto* player = PlayerDataManager::getInstance();
    // Ends on reaching 0, unlike the service time: from 2 it takes two ticks.
    if (player->tomRestTime > INT32_MIN && --player->tomRestTime > 0) return;
    unschedule(kRest);
    // Set before the map is looked at, so the helper is ready even when there is no cloud to
    // animate.
    player->tomWorkState = 1;
    const BuildingLayer* buildings = LayerManager::buildings();
    if (!buildings || !buildings->smallCloud) return;
    MovieClip* clip = buildings->smallCloud->getCloudMc();
    clip->setMovieClipDataByName("tom_mascotready");
    clip->play(MovieClip::kLoop);
}

// Dazhe: the discount on hiring the helper.
void Command::tomDazheTime() {
    auto* player = PlayerDataManager::getInstance();
    if (player->tomDiscountTime > INT32_MIN && --player->tomDiscountTime >= 0) return;
    unschedule(kDiscount);
    player->tomDiscountState = 0;
    // Sent after the state is cleared, so listeners that read it find the discount over.
    EventManager::dispatchEvent(events::kRefreshTomBuyPanel);
}

void Command::limitCountDown() {
    const LimitOffer& offer = PlayerDataManager::getInstance()->limitOffer;
    if (offer.state == 1 && offer.seconds > 0) startCountdown(kOffer, &Command::limitRemainTime);
}

void Command::limitRemainTime() {
    LimitOffer& offer = PlayerDataManager::getInstance()->limitOffer;
    if (offer.seconds > INT32_MIN && --offer.seconds >= 0) return;
    unschedule(kOffer);
    // The offer ends in the data even without a HUD; hiding the button is extra.
    offer.state = 0;
    const GameUILayer* hud = GameUILayer::current();
    if (hud && hud->limitButton) hud->limitButton->setVisible(false);
}

void Command::signCountDown() {
    PlayerDataManager::getInstance()->signCountdown = Tools::timeToTomorrow();
    // Scheduled without asking whether it already runs; signRemainTime removes the old tick before
    // it comes back here.
    schedule(kMidnight, 1, [this](float seconds) { signRemainTime(seconds); });
}

// Dropping the fractions makes the count run fast, so its end is checked against the calendar.
void Command::signRemainTime(float seconds) {
    auto* player = PlayerDataManager::getInstance();
    // The fraction is cut off at each tick: 100 less 1.02 seconds is 98.98 and becomes 98.
    player->signCountdown = static_cast<int>(static_cast<float>(player->signCountdown) - seconds);
    if (player->signCountdown >= 0) return;
    unschedule(kMidnight);
    const std::tm today = Tools::localTime(Tools::getServerTimer());
    // If the day of the last sign-in is still today, the count ended early and starts again with
    // the time left until tomorrow. Otherwise a new day has come and signing in is open again.
    // tm_mon counts from 0, hence the 1 added.
    if (player->signDay == today.tm_mday && player->signMonth == today.tm_mon + 1) {
        signCountDown();
    } else {
        player->signedToday = false;
    }
    // The button is set up again in both cases, after the state has settled.
    if (GameUILayer* hud = GameUILayer::current()) hud->initSignBtn();
}
