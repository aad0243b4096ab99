/*
 * Draws one entry of the advert board and carries out a tap on it: opening a web page, travelling
 * to the seller, or buying the special offer. The entry is copied into the cell, and its kind
 * follows from that copy together with its index. A purchase takes two steps: buyOffer sends the
 * request and buyTehui handles the answer. On success the player's diamonds, items and advert list
 * change; either way the panel learns of the outcome by event.
 */
#include "social/adverts/AdvertPanelCell.h"

#include "analytics/Analytics.h"
#include "app/HostSettings.h"
#include "component/BackLabel1.h"
#include "component/BaseTableViewNode.h"
#include "component/LeftCellOne.h"
#include "component/PanelManager.h"
#include "component/Ui.h"
#include "data/GameEvents.h"
#include "data/GameIds.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "java/Java.h"
#include "map/actions/OperateDataController.h"
#include "net/SocketSendController.h"
#include "trade/recharge/ChongZhiPanel.h"

namespace {
constexpr Size kCardSize{395, 228};
constexpr Size kHeadFrameSize{145, 145};
constexpr Color kCountColor{82, 80, 67};
constexpr int kOfferBought = 1;

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }

// One purchase at a time: a second tap before the answer would book the offer twice.
Weak<AdvertPanelCell> waitingCell;
}  // namespace

bool AdvertPanelCell::init(int index, const AdvertInfo& info, TableView* table) {
    card_ = ui::addSlice(this, "ui_hd_2073.png", kCardSize, kCardSize.center());
    card_->setName(format("advert%d", index));
    // The lambda reads index_ when the tap comes, so initCell may fill it in afterwards.
    add(BaseTableViewNode::create())
        ->setAll(
            table, card_, card_, [this] { clickFun(index_); }, 1.03f);
    initCell(index, info);
    return true;
}

// One of three kinds: the link to the web page, a player's advert, or the special offer.
void AdvertPanelCell::initCell(int index, const AdvertInfo& info) {
    // Both fields must be set before isWebEntry and isOffer are asked, since these read them.
    index_ = index;
    info_ = info;
    if (isWebEntry()) {
        ui::addPicture(card_, "ui_hd_1065.png", kCardSize.center());
    } else {
        isOffer() ? addOffer() : addAdvert();
    }
}

void AdvertPanelCell::addAdvert() {
    Node* card = card_;
    goods_ = ui::addPicture(card, CommonTools::getSpriteName(info_.itemId), {262, 127}, 0.9f);
    auto* frame = ui::addSlice(card, "ui_hd_2012.png", kHeadFrameSize, {90, 142});
    frame->add(
        CommonTools::addSprite("ui_hd_1043_" + CommonTools::getSpriteString({}, info_.ownerHead), "ui_hd_1043_1.png"),
        kHeadFrameSize.center());
    ui::addLabel(card, info_.ownerName, {90, 50}, ui::style(kTextFont, 24, ui::kDark));
    ui::addLabel(card, format("x%d", info_.count), {320, 90}, ui::style(kTextFont, 28, kCountColor));
    auto* price = card->add(BackLabel1::create(), {278, 38});
    price->addBackSprite("ui_hd_2047.png", {190, 35});
    price->addSprite("2020.png", {75, 0}, 0.6f);
    price->label = price->addLabel(std::to_string(info_.price), {}, 28, kBoldFont, colors::kWhite);
    // An item id without a record leaves out the name but keeps the rest of the advert.
    if (const auto* item = Tools::getItem(info_.itemId))
        ui::addLabel(card, item->name, {250, 198}, ui::style(kTextFont, 30, ui::kDark));
    ui::addPicture(card, "ui_hd_2085.png", {160, 190})->setVisible(info_.mark);
}

void AdvertPanelCell::addOffer() {
    Node* card = card_;
    const Point centre = kCardSize.center();
    ui::addPicture(card, "ui_1001_0.png", centre);
    ui::addPicture(card, "ui_1002.png", centre + Point(0, 76));
    ui::addLabel(card, format("%s%s%s", ui::text("adverttip"), info_.discount, "%"), centre + Point(2, 37),
                 ui::style(kTextFont, 18, {85, 60, 23}));
    goods_ = ui::addPicture(card, CommonTools::getSpriteName(info_.itemId), {70, 70}, 0.8f);
    ui::addLabel(card, format("x%d", info_.count), {133, 40}, ui::style(kTextFont, 28, kCountColor));

    ui::addLabel(card, std::to_string(info_.price), {335, 76},
                 ui::style(kTextFont, 25, ui::palette(5)).outlined({20, 20, 20}, 1).anchored(anchor::kRight));
    ui::addPicture(card, "2019.png", {357, 78}, 0.8f);
    ui::addPicture(card, "ui_1003.png", {318, 76});
    auto* price = card->add(LeftCellOne::create(), {308, 33});
    price->fontSize = 28;
    price->setAll("2019.png", 137, "ui_hd_2047.png");
    price->icon->setScale(0.8f);
    // This is the amount buyOffer compares with the player's diamonds and buyTehui takes away;
    // info_.price above is only shown.
    price->valueLabel->setString(std::to_string(info_.offerPrice));
}

void AdvertPanelCell::clickFun(int index) {
    if (isOffer()) return buyOffer();
    if (!isWebEntry()) return visitSeller(index);
    logLine("advert board: opening the web page");
    java::callStatic("org/stagefx/cpp/GameActivity", "openURL", "(Ljava/lang/String;)V", {hosts::advertLink()});
}

void AdvertPanelCell::visitSeller(int index) {
    CommonTools::playSoundEffect("menu_ingame_pause_open.mp3");
    // Marks the entry in the shared list, not the copy in info_. The check covers a list that has
    // become shorter since the cell was built.
    if (index < std::ssize(player().advertList)) player().advertList[index].visited = true;
    player().gotoPlayerHome(info_.ownerId);
    PanelManager::getInstance()->openMarketAfterLoad = true;
}

void AdvertPanelCell::buyOffer() {
    if (waitingCell) return;
    // Having exactly the price is enough: for an offer at 50, 49 diamonds lead to the recharge
    // page and 50 go on. Leaving here does not set waitingCell, so the next tap is tried afresh.
    if (player().diamonds < info_.offerPrice) {
        CommonTools::playSoundEffect("tap_open.mp3");
        return ChongZhiPanel::open(ChongZhiPanel::kDiamondPage);
    }
    waitingCell = this;
    // An answer without a value counts as 0, which differs from kOfferBought and is therefore
    // taken as a refusal.
    listen(events::kAdvertBuyTehui, [this](const Event& event) { buyTehui(event.valueOr(0)); });
    SocketSendController::getInstance()->buyAdvertTehui();
    analytics::onPurchase("Special offer item", 1, info_.offerPrice);
}

void AdvertPanelCell::buyTehui(int result) {
    // Listening and waiting end on success and refusal alike, so neither outcome blocks later
    // purchases.
    stopListening(events::kAdvertBuyTehui);
    waitingCell = nullptr;
    if (result != kOfferBought) {
        GameUILayer::showTip("adverttehuiover");
        // Reaches AdvertPanel::tehuiOver, which closes the board.
        return customEvents().dispatch(events::kAdvertTehuiOver);
    }
    // Has to be read while the cell is still in the scene; removeFromParent below takes it out.
    const Point from = goods_->getWorldPosition();
    player().moneyChangeType(MoneyType::kDiamonds, -info_.offerPrice);
    if (GameUILayer* hud = GameUILayer::current())
        hud->increaseResoureceUILayer(ItemId::kDiamond, -info_.offerPrice, from);
    OperateDataController::getInstance()->playerIncreaseItem(info_.itemId, info_.count, from);
    auto& list = player().advertList;
    // Only a front entry of kind 0 is the offer, the same test as isOffer. Erasing it moves the
    // others up, so index 1 becomes 0 and the rows have to be rebuilt by the refresh event below.
    if (!list.empty() && list.front().kind == 0) list.erase(list.begin());
    removeFromParent();
    customEvents().dispatch(events::kAdvertRefresh);
}
