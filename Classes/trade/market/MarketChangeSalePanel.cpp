/*
 * Lets the player advertise goods that are already on sale, or take them off for diamonds. It is
 * set up in two steps: init makes the frame, and init2 fills it for one counter. The advert
 * controls have two states, free and cooling down, and clearAdCDEnd is the one way from the second
 * to the first. It is reached from the end of the count and from the server's kClearCd event.
 */
#include "trade/market/MarketChangeSalePanel.h"

#include "analytics/Analytics.h"
#include "component/Button1.h"
#include "component/CountdownLabel.h"
#include "component/ItemBase.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "net/SocketSendController.h"
#include "trade/common/TradeSupport.h"
#include "trade/market/AdvertControls.h"
#include "trade/market/MarketCounterCell.h"
#include "trade/market/MarketRules.h"

namespace {
constexpr Size kPanelSize{435, 575};
constexpr Point kIconAt{-100, 130};
constexpr Point kCountAt{85, 165};
constexpr float kCountWidth = 180;
constexpr float kCountSize = 24;
constexpr Point kPriceAt{85, 112};
constexpr Size kPricePlate{175, 41};
constexpr Point kCoinAt{-65, 0};
constexpr float kCoinScale = 0.6f;
constexpr ui::TextStyle kPriceStyle = ui::style(kBoldFont, 28, {83, 86, 76});
constexpr Point kAdvertLabelAt{-170, 0};
constexpr Point kCoolingLabelAt{-145, -25};
// Dark letters: white would not read on the light panel.
constexpr ui::TextStyle kAdvertStyle = ui::style(kTextFont, 26, ui::kDark).anchored(anchor::kLeft);
constexpr Point kAdvertBoxAt{108, -18};
// Measured from the middle of the box, as the box is created with From::Middle.
constexpr Point kTickAt{25, 5};
constexpr Point kCoolDownAt{105, -30};
constexpr Point kAdvertiseAt{-80, -188};
constexpr Point kRemoveAt{120, -188};
constexpr Point kRemoveAloneAt{0, -188};
constexpr Point kPriceOnButtonAt{-14, -22};
// The figure on the cool-down and remove buttons: the engine's white label.
constexpr ui::TextStyle kPriceOnButton = ui::style(kTextFont, 24, colors::kWhite);
}  // namespace

bool MarketChangeSalePanel::init() {
    setPanelSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    setTitle2("modificationsinthesaleofgoods");
    return true;
}

void MarketChangeSalePanel::init2(int counterNumber) {
    counterNumber_ = counterNumber;
    const MarketInfo* goods = MarketCounterCell::entryAt(counterNumber);
    // An empty counter leaves the frame without controls, and the control pointers stay null.
    if (!goods) return;
    addGoods(goods->itemId, goods->count, goods->price);
    addAdvertControls();
    Node* remove = ui::addGreyButton(this, "ui_hd_1072.png", kRemoveAt, [this] { delItem(); });
    ui::addLabel(remove, std::to_string(marketRules::kRemovePrice), kPriceOnButtonAt, kPriceOnButton)->setZOrder(1);
    // Goods that are advertised already can only be taken off.
    advertised_ = goods->advertEnd != 0;
    // The controls are built first and hidden here, so both cases share the same setup. The count
    // is stopped as well, since it may have been started for a cool-down that is still running.
    if (advertised_) {
        for (Node* control : std::initializer_list<Node*>{advertLabel_, advertBox_, advertButton_, coolDownButton_})
            control->setVisible(false);
        advertLabel_->stop();
        remove->setPosition(kRemoveAloneAt);
    }
}

void MarketChangeSalePanel::addGoods(int itemId, int count, int price) {
    trade::addIcon(this, itemId, kIconAt, TipsStyle::Plain);
    trade::addBadge(this, std::to_string(count), kCountAt, kCountWidth, "90014_35.png", kCountSize);
    Node* plate = ui::addSlice(this, "ui_hd_2074.png", kPricePlate, kPriceAt);
    // Children of the plate are placed from its lower left corner. On a plate of 175 by 41 the
    // price is centred at 87.5, 20.5 and the coin at 22.5, 20.5.
    const Point middle = plate->getContentSize().center();
    ui::addPicture(plate, "2020.png", middle + kCoinAt, kCoinScale);
    ui::addLabel(plate, std::to_string(price), middle, kPriceStyle);
}

void MarketChangeSalePanel::addAdvertControls() {
    advertLabel_ = add(CountdownLabel::create(kAdvertStyle), kAdvertLabelAt);
    advertLabel_->setString(ui::text("posted3hoursad"));
    advertBox_ = add(TickBox::create("90052_1.png", kTickAt, TickBox::From::Middle), kAdvertBoxAt);
    // The box starts ticked and the button starts enabled, so the two agree before the first
    // toggle.
    advertBox_->onToggle = [this] { onTouchEnded(); };
    coolDownButton_ = ui::addGreyButton(this, "ui_hd_2057.png", kCoolDownAt, [this] { clearAdCD(); });
    ui::addLabel(coolDownButton_, std::to_string(marketRules::kCoolDownPrice), kPriceOnButtonAt, kPriceOnButton)
        ->setZOrder(1);
    advertButton_ = ui::addGreyButton(this, "ui_hd_1068.png", kAdvertiseAt, [this] { advertise(); });
    listen(events::kClearCd, [this] { clearCdFun(); });
    // With no cool-down the controls are already right as built, apart from the button that buys
    // it off, and no count is started.
    if (adverts::coolDownLeft().empty()) {
        coolDownButton_->setVisible(false);
        return;
    }
    // While the cool-down runs the box is hidden as well as the button disabled; a tap on the box
    // would otherwise enable the button through onTouchEnded.
    advertBox_->setVisible(false);
    advertButton_->setEnabled(false);
    advertLabel_->setPosition(kCoolingLabelAt);
    scheduleAD();
}

// The tick box was toggled: the advert can be placed exactly while it is ticked.
void MarketChangeSalePanel::onTouchEnded() { advertButton_->setEnabled(advertBox_->isTicked()); }

// The server has cleared the cool-down.
void MarketChangeSalePanel::clearCdFun() { clearAdCDEnd(); }

// Does not look at the cool-down or the tick itself. It relies on the button being disabled
// whenever either of them rules out an advert.
void MarketChangeSalePanel::advertise() {
    CommonTools::playSoundEffect("tap_open.mp3");
    adverts::place(counterNumber_);
    closePanel();
}

void MarketChangeSalePanel::delItem() {
    CommonTools::playSoundEffect("add_to_queue_3.mp3");
    // When the diamonds are short nothing is sent and the panel stays open.
    if (!Tools::detecionDiamonds(marketRules::kRemovePrice)) return;
    trade::server().sendRemoveSale(counterNumber_);
    analytics::onPurchase("goods_delete", 1, marketRules::kRemovePrice);
    closePanel();
}

// The diamond is taken without the money event: the server's answer refreshes the counters. The controls change
// when the answer says that the cool-down is over.
void MarketChangeSalePanel::clearAdCD() {
    if (!Tools::detecionDiamonds(marketRules::kCoolDownPrice)) return;
    trade::server().sendClearAdvertCoolDown();
    trade::player().moneyChangeType(MoneyType::kDiamonds, -marketRules::kCoolDownPrice, false);
    // The label stops counting as soon as the purchase is made, while the switch to the free state
    // waits for kClearCd.
    advertLabel_->stop();
    analytics::onPurchase("quickad_changesale", 1, marketRules::kCoolDownPrice);
}

void MarketChangeSalePanel::clearAdCDEnd() {
    // The advertised goods keep their controls hidden, even if the server's answer arrives while
    // this panel is open. Without the check the box would appear again beside the remove button.
    if (!advertBox_ || advertised_) return;
    advertLabel_->stop();
    advertBox_->setVisible(true);
    coolDownButton_->setVisible(false);
    // Taken from the tick rather than simply enabled, so running this twice does no harm to a
    // choice the player has made in the meantime.
    advertButton_->setEnabled(advertBox_->isTicked());
    advertLabel_->setString(ui::text("posted3hoursad"));
}

// Counts the running cool-down on the advert label.
void MarketChangeSalePanel::scheduleAD() {
    // The count's natural end leads to the same step as the server's answer, so the controls come
    // out alike either way.
    adverts::countCoolDown(advertLabel_, ui::text("freeadsss"), [this] { clearAdCDEnd(); });
}
