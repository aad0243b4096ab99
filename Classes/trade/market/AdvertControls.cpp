/*
 * Holds the tick box for adverts and the cool-down logic that goes with it. The cool-down lives in
 * one shared field, the player's adCoolDown, where 0 means that an advert is free. It is set back
 * to 0 when its time is read as over, when a count on a label ends, or when it is bought off.
 */
#include "trade/market/AdvertControls.h"

#include "analytics/Analytics.h"
#include "component/CountdownLabel.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "net/SocketSendController.h"
#include "social/achievements/AchievementId.h"
#include "trade/common/TradeSupport.h"
#include "trade/market/MarketRules.h"

bool TickBox::init(std::string_view tickName, Point tickAt, From from) {
    Sprite::init("90080.png");
    setName("advertBox");
    // The box's picture must be loaded by now, as its size is needed. In a box of 60 by 50 a tick
    // at 25, 5 from the middle lands at 55, 30 from the corner.
    if (from == From::Middle) tickAt = tickAt + Point{getContentSize().width / 2, getContentSize().height / 2};
    tick_ = ui::addPicture(this, tickName, tickAt);
    ui::onTap(this, [this] { toggle(); }, {.scale = 0.9f, .allowed = [this] { return enabled; }});
    return true;
}

void TickBox::toggle() {
    CommonTools::playSoundEffect("tap_open.mp3");
    // The tick's visibility is the state itself, so it changes before onToggle runs and the
    // callback already sees the new value.
    tick_->setVisible(!isTicked());
    if (onToggle) onToggle();
}

namespace adverts {

void place(int counterNumber) {
    trade::server().sendAdvertise(counterNumber);
    CommonTools::sendChengJiuEvent(AchievementId::AdvertsPlaced, 1);
}

std::string coolDownLeft() {
    // A reference, so that an expired time is cleared in the player's data too. A time equal to
    // the server's clock counts as over.
    int& end = trade::player().adCoolDown;
    if (end <= Tools::getServerTimer()) end = 0;
    return end == 0 ? "" : CommonTools::getTimeString2(end);
}

void countCoolDown(CountdownLabel* label, std::string before, std::function<void()> ended) {
    label->formatter = [before = std::move(before)](int left) {
        return before + CommonTools::getTimeString(left, false);
    };
    label->onTick = [ended = std::move(ended)](int left) {
        if (left > 0) return;
        // Cleared before the callback, so that code run by it already finds no cool-down.
        trade::player().adCoolDown = 0;
        ended();
    };
    label->countTo([] { return trade::player().adCoolDown; });
}

bool buyOffCoolDown(std::string_view analyticsItem) {
    // Nothing is charged when no cool-down is running.
    if (coolDownLeft().empty()) return true;
    if (!Tools::detecionDiamonds(marketRules::kCoolDownPrice)) return false;
    trade::server().sendClearAdvertCoolDown();
    // Ended here without waiting for the answer, so the caller can place an advert as soon as this
    // returns true.
    trade::player().adCoolDown = 0;
    trade::player().moneyChangeType(MoneyType::kDiamonds, -marketRules::kCoolDownPrice);
    analytics::onPurchase(analyticsItem, 1, marketRules::kCoolDownPrice);
    return true;
}

}  // namespace adverts
