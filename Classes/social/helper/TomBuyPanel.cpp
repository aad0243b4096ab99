/*
 * Offers three lengths of hire and a card for declining. init makes one card for each option, and
 * a tap goes to buyTom, which closes the panel and then buys, or opens the diamond page when the
 * balance is too low. Prices come from helper::priceOf both for the cards and at the tap, so the
 * two agree while the discount state stays the same.
 */
#include "social/helper/TomBuyPanel.h"

#include "component/Ui.h"
#include "data/GameEvents.h"
#include "data/GameIds.h"
#include "data/PlayerDataManager.h"
#include "net/SocketSendController.h"
#include "social/helper/HelperRules.h"
#include "trade/recharge/ChongZhiPanel.h"

namespace {
constexpr int kLater = 3;  // the option that hires nobody
// Option number and place of each card: the two longer hires above, the shortest and the refusal
// below.
constexpr std::pair<int, Point> kOptions[] = {{2, {-73, -96}}, {1, {80, -96}}, {0, {-73, -216}}, {kLater, {80, -216}}};

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }
bool discountRuns() { return player().tomDiscountState == 1; }

constexpr int kCardTag = 100;
// The discount's parts on a card, which go when the discount ends.
constexpr int kStrikeTag = 101;
constexpr int kDiscountPriceTag = 102;
constexpr int kDiscountIconTag = 103;
constexpr int kBadgeTag = 104;

// Every caption of the hire cards.
ui::TextStyle cardText(float size, std::string_view font = kTextFont) {
    return ui::style(font, size, ui::palette(5)).outlined(colors::kBlack, 2);
}
}  // namespace

bool TomBuyPanel::init() {
    ui::addClip(this, "tom_mascotready", {-250, -275});
    auto* bubble = ui::addSlice(this, "ui_helper_tall.png", {420, 140}, {0, 24});
    CommonTools::zheDang(bubble);
    ui::addText(bubble, "tombuypaneltalk", {218, 85}, ui::style(kTextFont, 22, ui::kDark));
    for (const auto& [option, at] : kOptions) createCell(option, at);
    listen(events::kRefreshTomBuyPanel, [this] { refreshPanel(); });
    return true;
}

void TomBuyPanel::createCell(int option, Point at) {
    auto* cell = ui::addPicture(this, "button_helper.png", at);
    cell->setName(format("hire%d", option));
    cell->setTag(kCardTag);
    cards_.push_back(cell);
    CommonTools::onClick2(
        cell, cell, [this, option] { buyTom(option); }, true, 1.1f);
    // Has to return before the lookup below: kServices ends at index 2 and kLater is 3.
    if (option == kLater) {
        ui::addText(cell, "yihouzaishuo", {71, 60}, cardText(20));
        return;
    }
    const helper::Service& service = helper::kServices[option];
    ui::addLabel(cell, std::to_string(service.days), {35, 88}, cardText(24, kBoldFont));
    ui::addText(cell, "day", {68, 88}, cardText(20));
    ui::addLabel(cell, std::to_string(service.diamonds), {67, 25}, cardText(18));
    ui::addPicture(cell, "2019_1.png", {100, 25}, 0.7f);
    // A discount turns 60 into 54 and 100 into 90, while the shortest hire stays at 15 and so gets
    // no discount parts.
    if (helper::priceOf(option, discountRuns()) != service.diamonds) addDiscount(cell, option);
}

void TomBuyPanel::addDiscount(Node* cell, int option) {
    ui::addPicture(cell, "red_line.png", {72, 25})->setTag(kStrikeTag);
    ui::addLabel(cell, std::to_string(helper::priceOf(option, true)), {60, 57}, cardText(24))
        ->setTag(kDiscountPriceTag);
    ui::addPicture(cell, "2019_1.png", {96, 57})->setTag(kDiscountIconTag);
    ui::addPicture(cell, "ui_helper_promotion.png", {118, 98})->setTag(kBadgeTag);
}

void TomBuyPanel::refreshPanel() {
    for (Node* cell : cards_) {
        // The loop relies on the four tags being consecutive, 101 to 104; a new discount part
        // needs a tag within the range. The full price has no such tag and stays.
        for (int tag = kStrikeTag; tag <= kBadgeTag; ++tag) cell->removeChildByTag(tag);
    }
}

void TomBuyPanel::buyTom(int option) {
    // Closes for every choice, the refusal included. The lines below use no member of the panel.
    closePanel();
    if (option == kLater) return;
    // The price is worked out at the tap, so a discount that ended while the panel was open no
    // longer counts.
    const int price = helper::priceOf(option, discountRuns());
    if (player().diamonds < price) {
        CommonTools::playSoundEffect("tap_open.mp3");
        return ChongZhiPanel::open(ChongZhiPanel::kDiamondPage);
    }
    SocketSendController::getInstance()->sendBuyTom(option);
    // The local balance drops as soon as the request is sent, without waiting for an answer.
    player().moneyChangeType(MoneyType::kDiamonds, -price);
}
