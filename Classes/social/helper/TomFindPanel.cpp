/*
 * Offers the helper's finds as baskets that are sold for coins. The opening step splits two
 * comma-separated texts of the player data into counts and prices and pairs them by position, so
 * one index stands for the same offer in the texts, in the layout and in the request to the
 * server. Pressing an item either leads to the recharge panel or sends the purchase, deducts its
 * price and closes the panel; the refusing button closes it without buying.
 */
#include "social/helper/TomFindPanel.h"

#include <cstdlib>
#include "component/Button1.h"
#include "component/CountdownLabel.h"
#include "component/ItemBase.h"
#include "component/SpriteGrey.h"
#include "component/Ui.h"
#include "data/GameEvents.h"
#include "data/GameIds.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "net/SocketSendController.h"
#include "social/helper/HelperCountdown.h"
#include "social/helper/HelperRules.h"
#include "trade/recharge/ChongZhiPanel.h"

namespace {
constexpr Point kFirstBasketAt{-100, -131};
constexpr float kBasketStep = 145;

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }
}  // namespace

bool TomFindPanel::init() {
    ui::addClip(this, "tom_mascotflyback", {-275, -290});
    auto* bubble = ui::addSlice(this, "ui_helper_tall.png", {397, 144}, {0, 24});
    CommonTools::zheDang(bubble);
    ui::addText(bubble, "tomfindpaneltalk", {208, 80}, ui::style(kTextFont, 24, ui::kDark));
    Button1* none = ui::addGreyButton(this, "ui_hd_2026_0.png", {45, -245}, [this] { unwanted(); });
    ui::addCaption(none, "doubuxuyaole", {0, 2}, ui::style(kTextFont, 28, colors::kWhite));

    countdown_ = add(CountdownLabel::create(ui::style(kTextFont, 22, ui::palette(5))), {30, -289});
    CommonTools::zheDang(countdown_);
    remainTime(player().tomHireTime);

    const auto counts = CommonTools::splite(player().tomFindText1, ",");
    const auto prices = CommonTools::splite(player().tomFindText2, ",");
    // Stops at the shorter text, so that no basket lacks its count or its price: three counts and
    // two prices give two baskets at most. atoi reads text without a leading number as 0.
    for (int i = 0; i < helper::kOffers && i < std::ssize(counts) && i < std::ssize(prices); ++i) {
        createItem(player().tomFindItemId, std::atoi(counts[i].c_str()), std::atoi(prices[i].c_str()), i);
    }
    return true;
}

// Counts the seconds of the panel's own clock, as the hire's countdown does.
void TomFindPanel::remainTime(int seconds) {
    // Set before the count starts, so that the first text it shows is already worded this way.
    countdown_->formatter = [](int left) { return helper::remainText(left, ui::text("timetip")); };
    countdown_->countDown(seconds);
}

// Buys none of the three.
void TomFindPanel::unwanted() { closePanel(); }

void TomFindPanel::createItem(int itemId, int count, int price, int index) {
    // Baskets stand 145 apart from x = -100, so index 1 lies at 45.
    auto* offer = ui::addNode(this, kFirstBasketAt + Point(index * kBasketStep, 0));
    auto* basket = ui::addPicture(offer, "ui_helper_basket.png");
    basket->setName(format("basket%d", index));
    CommonTools::zheDang(basket);
    ui::addLabel(basket, format("%dX", count), {25, 128},
                 ui::style(kBoldFont, 24, colors::kWhite).outlined(colors::kBlack, 2));
    // Only the item itself buys the basket; a press shows what it is.
    ItemBase* icon = basket->add(ItemBase::create(itemId), {74, 72});
    icon->getPicture()->setName(format("offer%d", index));
    icon->showsTips = true;
    icon->setTipsStyle(TipsStyle::Plain);
    icon->setBaseScale(0.7f);
    icon->registerTouchEvent(true);
    // Copies the count and price, since the parameters are gone by the time of the press.
    icon->setTouchEndedFun([=, this] { getItem(index, count, price); });
    auto* tag = ui::addPicture(offer, "ui_helper_tag.png", {0, -53});
    CommonTools::zheDang(tag);
    ui::addLabel(tag, std::to_string(price), {68, 27},
                 ui::style(kBoldFont, 22, colors::kWhite).outlined(colors::kBlack, 2).narrowed(75));
    ui::addPicture(tag, "2020_2.png", {116, 27});
}

void TomFindPanel::getItem(int index, int count, int price) {
    // A balance equal to the price is enough: 100 coins pay for 100. With fewer, nothing is sent
    // or deducted.
    if (player().coins < price) {
        CommonTools::playSoundEffect("tap_open.mp3");
        return ChongZhiPanel::open(ChongZhiPanel::kCoinPage);
    }
    // Stored before the dispatch below, because that event carries no count of its own.
    player().tomFindValue = count;
    SocketSendController::getInstance()->sendTomBuyItem(index);
    closePanel();
    // Deducted at once, without waiting for an answer from the server.
    player().moneyChangeType(MoneyType::kCoins, -price);
    customEvents().dispatch(events::kRunTomGetItemMc);
}
