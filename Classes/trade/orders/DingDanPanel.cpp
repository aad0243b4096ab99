/*
 * Shows the player's orders as cards and lets the player deliver, cancel or speed up the chosen
 * one. A selection goes through setClickIndex to setRight, which records the order's id and shows
 * either the ready or the waiting group; later steps find the order again by that id. Submitting
 * leads to the shortage panel when goods are missing, to a question when the last crops would be
 * used, and otherwise straight to deliver. Cards and the player's order list share their indexes,
 * which update events rely on.
 */
#include "trade/orders/DingDanPanel.h"

#include "component/Button1.h"
#include "component/CountdownLabel.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/tasks/NewerTaskController.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/EffectLayer.h"
#include "net/GameExecuter.h"
#include "net/SocketSendController.h"
#include "social/achievements/AchievementId.h"
#include "social/dialogs/LastItemPanel.h"
#include "social/events/ActivityData.h"
#include "trade/common/TradeSupport.h"
#include "trade/orders/DingDanData.h"
#include "trade/orders/DingDanDisplayObject.h"
#include "trade/orders/OrderRules.h"
#include "trade/orders/RightCellDisplayObject.h"
#include "trade/shortage/LackResources.h"

namespace {
constexpr Size kPanelSize{864, 575};
constexpr int kColumns = 3;
constexpr Point kRightBackAt{235, -26};
constexpr Size kRightBackSize{346, 476};
constexpr Point kCardGridAt{-332, 200};
constexpr Size kCardStep{150, 165};
constexpr Size kItemStep{112, 120};
constexpr Point kHintAt{235, 60};
// The ready group: the chosen order's name, its goods, cancel and submit.
constexpr Point kReadyAt{120, 180};
constexpr Point kReadyBackAt{114, -125};
constexpr Size kReadyBackSize{334, 310};
constexpr Point kNameAt{125, 2};
constexpr Point kCancelAt{25, -360};
constexpr Point kSubmitAt{210, -360};
constexpr float kSubmitScale = 0.8f;
constexpr Point kItemGridAt{-23, -130};
// The waiting group: the wait, and the diamonds that end it.
constexpr Point kWaitingAt{310, 0};
constexpr Point kWaitLabelAt{-105, 120};
constexpr Point kDeletedAt{-70, -10};
constexpr Point kSpeedUpAt{-80, -218};
constexpr Point kSpeedUpPriceAt{77, 32};
constexpr Point kCancelWaitAt{-75, -155};
constexpr Point kShipAt{-2090, 610};
constexpr Point kShipAtWhenConfirmed{-1970, 670};
constexpr int kOrderSpeedUp = 4;

constexpr ui::TextStyle kNameStyle = ui::style(kTextFont, 26, ui::palette(2)).outlined(colors::kBlack, 1);
constexpr ui::TextStyle kWaitStyle = ui::style(kTextFont, 24, ui::palette(0));
// No colour is given for the hints: dark, as the other words on the paper.
constexpr ui::TextStyle kHintStyle = ui::style(kTextFont, 24, ui::kDark);
constexpr ui::TextStyle kDeletedStyle = ui::style(kTextFont, 24, ui::kDark).wrapped(160).aligned(Align::Center);
constexpr ui::TextStyle kSpeedUpPriceStyle = ui::style(kBoldFont, 22, colors::kWhite).outlined(colors::kBlack, 1);

// Fills rows of three from left to right and downwards: index 4 with a step of 150 by 165 is
// column 1, row 1, so {150, -165}. The row is cast to float before it is negated, because negating
// the unsigned quotient would wrap around.
Point gridPlace(size_t index, Size step) {
    return {static_cast<float>(index % kColumns) * step.width, -static_cast<float>(index / kColumns) * step.height};
}

// Hands the ship what it is to bring back for an order.
void setShipReward(const DingDanData& order) {
    if (auto* farm = LayerManager::buildings())
        farm->setShipReward(order.experience, trade::withEvent(ActivityType::OrderCoins, order.coins), order.bonus);
}

bool shipIsWaiting() { return LayerManager::buildings() && LayerManager::buildings()->shipIsMainWait(); }
}  // namespace

// The order matters: refreshList needs the card grid, resetBtnStat needs the submit button, and
// selectFirstReady needs the hint, which setRight hides.
bool DingDanPanel::init() {
    setPanelSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    setTitle2("dingdan");
    ui::addSlice(this, "ui_hd_39.png", kRightBackSize, kRightBackAt);
    addReadyGroup();
    addWaitingGroup();
    cardGrid_ = ui::addNode(this, kCardGridAt);
    listen(events::kUpdateOneDingDan, [this](const Event& event) { updateoneFun(event); });
    observe(events::kChuanIsEnd, [this] { resetBtnStat(); });
    refreshList();
    resetBtnStat();
    hint_ = ui::addText(this, "dingdanxuanze", kHintAt, kHintStyle);
    // On an empty board nothing gets selected, so the hint stays visible and both groups stay
    // hidden.
    selectFirstReady();
    // The server always keeps an order, so an empty board means that the data are incomplete.
    if (cards_.empty()) GameExecuter::getInstance()->isError = true;
    return true;
}

void DingDanPanel::addReadyGroup() {
    readyGroup_ = ui::addNode(this, kReadyAt);
    ui::addSlice(readyGroup_, "ui_hd_2059.png", kReadyBackSize, kReadyBackAt);
    nameLabel_ = ui::addLabel(readyGroup_, "", kNameAt, kNameStyle);
    ui::addGreyButton(readyGroup_, "ui_hd_2058.png", kCancelAt, [this] { cancelFun(); });
    // The holder keeps the button small while it blinks.
    Node* holder = ui::addNode(readyGroup_, kSubmitAt);
    holder->setScale(kSubmitScale);
    submitButton_ = ui::addGreyButton(holder, "90016.png", {}, [this] { enterFun(); });
    itemGrid_ = ui::addNode(readyGroup_, kItemGridAt);
    readyGroup_->setVisible(false);
}

void DingDanPanel::addWaitingGroup() {
    waitingGroup_ = ui::addNode(this, kWaitingAt);
    waitLabel_ = waitingGroup_->add(CountdownLabel::create(kWaitStyle), kWaitLabelAt);
    waitLabel_->formatter = [](int left) {
        return left > 0 ? ui::text("waittime") + CommonTools::getTimeString(left, false) : "";
    };
    // The price is recalculated with the countdown, as it falls while the wait runs down.
    waitLabel_->onTick = [this](int) { updateTimeLa(); };
    ui::addText(waitingGroup_, "ordershavebeendeletedwait", kDeletedAt, kDeletedStyle);
    Node* speedUp = ui::addGreyButton(waitingGroup_, "ui_hd_1071.png", kSpeedUpAt, [this] { jiasuFun(); });
    priceLabel_ = ui::addLabel(speedUp, "", kSpeedUpPriceAt, kSpeedUpPriceStyle);
    priceLabel_->setZOrder(1);
    ui::addText(waitingGroup_, "clickCanCancelWait", kCancelWaitAt, kHintStyle);
    waitingGroup_->setVisible(false);
}

// Compares each entry with the stock on its own. An order without items counts as covered.
bool DingDanPanel::checkIsOver(const DingDanData& order) {
    return std::ranges::all_of(
        order.items, [](const RightCellData& item) { return Tools::getItemNumById(item.itemId) >= item.count; });
}

// Rebuilds the cards in the order of orderList, so that cards_[i] stands for orderList[i]. The
// grid's children and cards_ must be cleared together, or cards_ would keep pointers to removed
// cards.
void DingDanPanel::refreshList() {
    cardGrid_->removeAllChildren();
    cards_.clear();
    for (DingDanData* order : trade::player().orderList) {
        auto* card = DingDanDisplayObject::create([this](DingDanDisplayObject* tapped) { clickOneFun(tapped); });
        // The card is not in cards_ yet, so the current size is its own index.
        cardGrid_->add(card, gridPlace(cards_.size(), kCardStep));
        card->setDingDanData(*order);
        card->setIsOver(checkIsOver(*order));
        if (order->isNew) card->openIsNew(*order);
        cards_.push_back(card);
    }
}

void DingDanPanel::selectFirstReady() {
    const auto& orders = trade::player().orderList;
    const auto ready = std::ranges::find_if(orders, [](const auto& order) { return !order->isWaiting(); });
    // When every order is waiting, the first card is chosen; on an empty list, setClickIndex
    // rejects the 0.
    setClickIndex(ready == orders.end() ? 0 : static_cast<int>(ready - orders.begin()));
}

void DingDanPanel::setClickIndex(int index) {
    if (index < 0 || index >= static_cast<int>(cards_.size())) return;
    // The last selection is held weakly, so it may be gone after the cards were rebuilt.
    if (selected_) selected_->setStat(false);
    selected_ = cards_[index];
    selected_->setStat(true);
    if (auto* order = trade::player().getDingDanDataById(selected_->getOrderId())) setRight(*order);
}

void DingDanPanel::clickOneFun(DingDanDisplayObject* card) {
    CommonTools::playSoundEffect("tap_open.mp3");
    // A tap on the selected card only plays the sound. For a card not found in the list, the index
    // would equal the list's size, which setClickIndex ignores.
    if (card != selected_) setClickIndex(static_cast<int>(std::ranges::find(cards_, card) - cards_.begin()));
}

// Looks the order up at each call instead of keeping a pointer to it, so callers must be ready for
// null. The optional keeps "nothing shown" apart from an order whose id is 0.
DingDanData* DingDanPanel::shownOrder() const {
    return shownId_ ? trade::player().getDingDanDataById(*shownId_) : nullptr;
}

void DingDanPanel::setRight(const DingDanData& order) {
    // Must come first: the countdown, the price and the button state below all reach the order
    // through this id.
    shownId_ = order.id;
    hint_->setVisible(false);
    itemGrid_->removeAllChildren();
    waitingGroup_->setVisible(order.isWaiting());
    readyGroup_->setVisible(!order.isWaiting());
    if (order.isWaiting()) {
        // The order is read again at every tick; the label stops, empty, when its wait is over.
        waitLabel_->countTo([this]() -> int64_t {
            const DingDanData* shown = shownOrder();
            // An order that can no longer be found reads as time 0, which ends the countdown.
            return shown ? shown->getResetTime() : 0;
        });
        updateTimeLa();
    } else {
        // Ends the countdown of a waiting order that was shown before, which would otherwise go on
        // updating the price.
        waitLabel_->stop();
        // The name is chosen by the customer's picture and not by the order's id, unlike the node
        // name that the card sets.
        nameLabel_->setString(ui::text(format("order%d", order.picture)));
        for (size_t i = 0; i < order.items.size(); ++i) {
            itemGrid_->add(RightCellDisplayObject::create(), gridPlace(i, kItemStep))->setCellData(order.items[i]);
        }
    }
    resetBtnStat();
}

// With each second of the wait the speed-up costs what is left of it.
void DingDanPanel::updateTimeLa() { priceLabel_->setString(std::to_string(getNowZuanNum())); }

// At level 13 a full wait is 10 minutes, so one third is 200 seconds; with 401 seconds left the
// price is (401 + 199) / 200 = 3 diamonds. Without a shown order it is 0.
int DingDanPanel::getNowZuanNum() const {
    const DingDanData* order = shownOrder();
    return order ? orderRules::speedUpPrice(Tools::secondsUntil(order->getResetTime()), trade::player().level) : 0;
}

// Only the ship decides whether the button can be pressed, since a press with goods missing opens
// the shortage panel. Blinking also needs the stock to cover the order.
void DingDanPanel::resetBtnStat() {
    const DingDanData* order = shownOrder();
    submitButton_->setEnabled(shipIsWaiting());
    setFlash(shipIsWaiting() && order && checkIsOver(*order));
}

void DingDanPanel::setFlash(bool flashing) {
    // Any running blink is stopped first, so repeated calls don't start a second one on top of it.
    GameUILayer::stopTwinkle(submitButton_);
    if (flashing) Tools::nodeTwinkleEffect(submitButton_);
}

void DingDanPanel::updateoneFun(const Event& event) {
    // An event without a value gives -1, which becomes a huge unsigned number and fails the same
    // range test as an index past the end.
    const auto index = static_cast<size_t>(event.valueOr(-1));
    const auto& orders = trade::player().orderList;
    if (index >= cards_.size() || index >= orders.size()) return;
    DingDanData& order = *orders[index].get();
    DingDanDisplayObject* card = cards_[index];
    card->setDingDanData(order);
    card->openIsNew(order);
    card->setIsOver(checkIsOver(order));
    // The right side follows only if this card is selected. The replaced order may carry another
    // id, and setRight records it.
    if (card == selected_) setRight(order);
}

// Checks again that the order is ready and the ship waits, because either may have changed since
// the button was last updated.
void DingDanPanel::enterFun() {
    CommonTools::playSoundEffect("tap_open.mp3");
    const DingDanData* order = shownOrder();
    if (!order || order->isWaiting() || !shipIsWaiting()) return;
    LayerManager::buildings()->getShipISMoney();
    if (!checkIsOver(*order)) return offerMissingGoods(*order);

    // A flat list of item id and count in turn: 2 of item 7 and 3 of item 9 give 7, 2, 9, 3.
    std::vector<int> pairs;
    for (const RightCellData& item : order->items) pairs.insert(pairs.end(), {item.itemId, item.count});
    if (const std::vector<int> lastCrops = Tools::useCangKuItemDetecion(pairs); !lastCrops.empty()) {
        auto* question = LastItemPanel::create();
        question->setItemId(lastCrops);
        question->closeOthersFirst = false;
        // The panel may be gone by the time the answer comes, so the callback holds it weakly and
        // then does nothing.
        question->resultCallback = [panel = Weak(this)](bool confirmed) {
            if (panel) panel->goFun(confirmed);
        };
        return question->openPanel();
    }
    deliver(*order, false);
    NewbieGuideController::getInstance()->dingdanTiJiao();
    closePanel();
}

void DingDanPanel::goFun(bool confirmed) {
    // The stock is read again: it may have changed while the question was open, and an order sent without its
    // goods would be paid for nothing.
    const DingDanData* order = shownOrder();
    if (!confirmed || !order || order->isWaiting() || !checkIsOver(*order) || !shipIsWaiting()) return;
    deliver(*order, true);
    if (NewbieGuideController::getInstance()->isSendOrderFormSubmit()) customEvents().dispatch("order_form_over");
    closePanel();
}

// Passes on just what is lacking: a need of 5 with 3 in stock adds the item with 2, and covered
// items are left out.
void DingDanPanel::offerMissingGoods(const DingDanData& order) {
    std::vector<int> missing;
    for (const RightCellData& item : order.items) {
        const int shortfall = item.count - Tools::getItemNumById(item.itemId);
        if (shortfall > 0) missing.insert(missing.end(), {item.itemId, shortfall});
    }
    LackResources::createLackResources(ShortageKind::Order, order.id, 0, missing)->openPanel();
    // This path doesn't go through deliver, so the ship's reward is set here.
    setShipReward(order);
    closePanel();
}

// Confirmed deliveries (after the question about the last crops) report only their own mission.
void DingDanPanel::deliver(const DingDanData& order, bool confirmed) {
    trade::countForEvent(ActivityType::Orders);
    trade::server().sendDeliverOrder(order.id);
    if (confirmed) {
        trade::reportMission("dingdan");
    } else {
        CommonTools::sendChengJiuEvent(AchievementId::OrdersDelivered, 1);
        CommonTools::sendChengJiuEvent(AchievementId::OrdersInTime, 1);
        NewerTaskController::getInstance()->addProgressByType(TaskAction::DeliverOrder, 0);
        trade::reportMissions("Dingdan", "normal");
    }
    const Point shipAt = confirmed ? kShipAtWhenConfirmed : kShipAt;
    const int total = static_cast<int>(order.items.size());
    for (int i = 0; i < total; ++i) {
        const RightCellData& item = order.items[i];
        Tools::useItemNumById(item.itemId, item.count);
        // The effects start half a second apart: the first item at 0, the third at 1 second. The
        // last argument counts from 1, unlike i.
        LayerManager::getInstance()->effectLayer->playUseItemEffect(item.itemId, item.count,
                                                                    0.5f * static_cast<float>(i), shipAt, total, i + 1);
    }
    LayerManager::buildings()->shipLoadingItem();
    setShipReward(order);
}

void DingDanPanel::cancelFun() {
    CommonTools::playSoundEffect("add_to_queue_3.mp3");
    if (!NewbieGuideController::getInstance()->newbieGUideLegalOperation(GuideOperationCode::CancelOrder)) return;
    DingDanData* order = shownOrder();
    // A ready order has reset time 0, which gives a large negative difference and passes; a wait
    // with a second or more left is refused, so it can't be started anew.
    if (!order || order->getResetTime() - Tools::getServerTimer() >= 1) return;
    trade::server().sendCancelOrder(order->id);
    // The wait is set locally without an answer from the server: at level 10 it is 7 minutes, or
    // 420 seconds from now. Setting it also starts the order's own timer. It must precede
    // setRight, which reads it to choose the waiting group.
    order->setResetTime(Tools::getServerTimer() + orderRules::waitMinutes(trade::player().level) * 60);
    if (selected_) selected_->cancelOrderEffect();
    setRight(*order);
}

// Sends the request and leaves the order as it is; the card is redrawn when an update event
// reaches updateoneFun.
void DingDanPanel::jiasuFun() {
    CommonTools::playSoundEffect("magic_03.mp3");
    const DingDanData* order = shownOrder();
    if (order && Tools::detecionDiamonds(getNowZuanNum())) trade::server().sendQuick(order->id, kOrderSpeedUp);
}
