/*
 * Lets the player pick an item from one of two stores, set a count and a price, and send it to a
 * counter, with an advert when no cool-down is running. A tab change reloads the list and the
 * capacity bar; a click event from a list cell starts a new SaleOffer. Every step changes that
 * offer and then calls showOffer(), which refreshes figures and buttons, so the limits live in the
 * offer and not in the widgets. The advert controls run apart from this and switch between a
 * countdown and a tick box.
 */
#include "trade/market/MarketStorPanel.h"

#include "component/Button1.h"
#include "component/CountdownLabel.h"
#include "component/ItemBase.h"
#include "component/MyTabNav.h"
#include "component/PanelManager.h"
#include "component/StepButton.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "net/SocketSendController.h"
#include "trade/common/TradeSupport.h"
#include "trade/market/AdvertControls.h"
#include "trade/market/MarketRules.h"
#include "trade/market/MarketStorCell.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/GameDataGoods.h"
#include "trade/storage/StorageRules.h"

namespace {
constexpr Size kPanelSize{870, 580};
constexpr Size kTableSize{383, 472};
constexpr Size kRowSize{380, 120};
constexpr int kItemsPerRow = 2;
constexpr int kBarnTab = 1;
constexpr Point kCloseAt{430, 256};
constexpr Point kTabsAt{-403, 145};
constexpr float kTabStep = 93;
constexpr int kTabIconX = 2;
constexpr Point kLeftFrameAt{-166, -30};
constexpr Size kLeftFrameSize{410, 480};
constexpr Point kRightFrameAt{230, 15};
constexpr Size kRightFrameSize{344, 384};
constexpr Point kHint1At{230, 36};
constexpr Point kHintAt{230, -40};
constexpr ui::TextStyle kHint = ui::style(kTextFont, 20, {155, 152, 130});
constexpr ui::BarLook kCapacity{.back = "ui_hd_2050_0.png",
                                .backSize = {300, 38},
                                .backAt = {0, 266},
                                .fill = "ui_hd_2050_4.png",
                                .fillAt = {1, 266},
                                .labelAt = {-90, 265},
                                .label = ui::style(kTextFont, 28, colors::kWhite).anchored(anchor::kLeft)};
constexpr Point kExpandAt{175, 263};
constexpr Point kTableAt{-342, -266};
constexpr float kCellStep = 190;
// The right side, from a node at (100, 65).
constexpr Point kSideAt{100, 65};
constexpr Point kChosenAt{130, 84};
constexpr Point kPriceFrameAt{130, -67};
constexpr Size kPriceFrameSize{165, 41};
constexpr float kLeftStepX = 23;
constexpr float kRightStepX = 240;
constexpr float kCountY = 5;
constexpr float kPriceStepY = -70;
constexpr Point kCountAt{132, 5};
constexpr Point kPriceAt{109, -68};
constexpr Point kCoinAt{72, -70};
constexpr float kCoinScale = 0.7f;
constexpr ui::TextStyle kCountStyle = ui::style(kBoldFont, 28, colors::kWhite);
// Dark figures: the price frame is light paper, as in the change-sale panel.
constexpr ui::TextStyle kPriceStyle = ui::style(kBoldFont, 28, trade::kFigure);
constexpr Point kAdvertBoxAt{222, -185};
constexpr Point kAdvertTickAt{108, 35};
constexpr Point kCoolDownAt{240, -165};
constexpr Point kPriceOnButtonAt{-14, -22};
constexpr Point kAdvertLabelAt{62, -175};
// Dark letters: white would not read on the light frame.
constexpr ui::TextStyle kAdvertStyle = ui::style(kTextFont, 28, ui::kDark);
// The figure on the cool-down button: the engine's white label.
constexpr ui::TextStyle kPriceOnButton = ui::style(kTextFont, 24, colors::kWhite);
constexpr ui::TextStyle kSaleCaption = ui::style(kTextFont, 26, colors::kWhite);
constexpr Point kSaleAt{132, -310};
}  // namespace

bool MarketStorPanel::init() {
    // MarketPanel sets the tab back to 0 when it opens; until then the last choice is kept for the
    // next counter.
    tab_ = trade::player().marketSaleTab;
    setPanelSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    closeButton->setPosition(kCloseAt);
    addTradeFrame();
    addTabs();
    ui::addSlice(this, "ui_hd_2073.png", kLeftFrameSize, kLeftFrameAt);
    ui::addSlice(this, "ui_hd_39.png", kRightFrameSize, kRightFrameAt);
    ui::addText(this, "priceadjustment1", kHint1At, kHint);
    ui::addText(this, "priceadjustment", kHintAt, kHint);
    bar_ = ui::addBar(this, kCapacity);
    ui::addGreyButton(this, "ui_hd_2051.png", kExpandAt, [this] { addGrid(); });
    initFirstStor();

    // The steppers, the advert controls and the sale button all hang on this node, so it comes
    // first.
    side_ = ui::addNode(this, kSideAt);
    addSteppers();
    addAdvertControls();
    saleButton_ = ui::addGreyButton(side_, "ui_hd_2026_2.png", kSaleAt, [this] { saleClick(); });
    saleButton_->label = ui::addCaption(saleButton_, "added", {0, 2}, kSaleCaption);
    saleButton_->label->setZOrder(1);
    listen(events::kClickMarket, [this](const Event& event) { clickOne(event.valueOr(Item{})); });
    // These two calls come last, because they fill the table, the bar, the steppers and the sale
    // button made above.
    shopTabChangeFun(tab_);
    showOffer();
    return true;
}

void MarketStorPanel::addTabs() {
    auto* tabs = add(MyTabNav::create(), kTabsAt);
    tabs->tabStep = kTabStep;
    tabs->initialTab = tab_;
    // The order gives the index: the second tab is kBarnTab.
    tabs->addIconTab("ui_hd_25.png", "ui_hd_2055.png", "ui_hd_2084_0.png", kTabIconX, kTabIconX);
    tabs->addIconTab("ui_hd_25.png", "ui_hd_2055.png", "ui_hd_2084_1.png", kTabIconX, kTabIconX);
    tabs->tabChanged = [this, tabs] {
        tabs->resetAll();
        shopTabChangeFun(tabs->currentIndex);
    };
}

void MarketStorPanel::initFirstStor() {
    table_ = add(TableView::create(this, kTableSize), kTableAt);
    table_->setFillOrder(TableView::FillOrder::TopDown);
}

void MarketStorPanel::addSteppers() {
    const auto addStepper = [this](const char* name, bool up, float y, std::function<void(int stride)> step) {
        auto* button = side_->add(StepButton::create(up ? "ui_hd_2054_0.png" : "ui_hd_2054_1.png", {}),
                                  {up ? kRightStepX : kLeftStepX, y});
        button->setName(name);
        button->onPress = [] { CommonTools::playSoundEffect("tap_open.mp3"); };
        // The stride follows the button's repeat count: a count of 0 moves the price by 1, a count
        // of 4 by 5. The two count steppers ignore the stride and make one call each time.
        button->setOnStep([this, button, step = std::move(step)] {
            step(button->getRepeatCount() + 1);
            showOffer();
        });
        return button;
    };
    ui::addSlice(side_, "ui_hd_2074.png", kPriceFrameSize, kPriceFrameAt);
    fewer_ = addStepper("fewer", false, kCountY, [this](int) { offer_.DelSaleNum(); });
    more_ = addStepper("more", true, kCountY, [this](int) { offer_.AddSaleNum(); });
    cheaper_ = addStepper("cheaper", false, kPriceStepY, [this](int stride) { offer_.changePrice(-stride); });
    dearer_ = addStepper("dearer", true, kPriceStepY, [this](int stride) { offer_.changePrice(stride); });
    countDisplay_ = ui::addPicture(side_, "ui_hd_2056.png", kCountAt);
    countLabel_ = ui::addLabel(countDisplay_, "", countDisplay_->getContentSize().center(), kCountStyle);
    priceLabel_ = ui::addLabel(side_, "", kPriceAt, kPriceStyle);
    coinIcon_ = ui::addPicture(side_, "2020.png", kCoinAt, kCoinScale);
}

void MarketStorPanel::addAdvertControls() {
    advertBox_ = side_->add(TickBox::create("90052_2.png", kAdvertTickAt), kAdvertBoxAt);
    coolDownButton_ = ui::addGreyButton(side_, "ui_hd_1070.png", kCoolDownAt, [this] { clearAdCD(); });
    ui::addLabel(coolDownButton_, std::to_string(marketRules::kCoolDownPrice), kPriceOnButtonAt, kPriceOnButton)
        ->setZOrder(1);
    advertLabel_ = side_->add(CountdownLabel::create(kAdvertStyle), kAdvertLabelAt);
    advertBox_->setVisible(false);
    // Comes last, because with no cool-down running it calls clearAdCDEnd() at once, which uses
    // the box, the button and the label. The box stays hidden until that call.
    scheduleAD();
}

// The list and the capacity bar both read their store through here, so they follow the same tab.
const ItemStore& MarketStorPanel::store() const {
    if (tab_ == kBarnTab) return *GameDataCrops::getInstance();
    return *GameDataGoods::getInstance();
}

void MarketStorPanel::shopTabChangeFun(int tab) {
    // tab_ is set first, since store() chooses by it in both calls below.
    tab_ = trade::player().marketSaleTab = tab;
    resetData();
    updateNowNum();
}

void MarketStorPanel::resetData() {
    items_ = store().sortedByCount();
    table_->reloadData();
}

void MarketStorPanel::updateNowNum() {
    const int used = store().getCurrentNum();
    const std::string name = ui::text(tab_ == kBarnTab ? "liangCangChuLiang" : "warehousereserves");
    bar_.show(used, store().getMaxNum(), format("%s %d/%d", name, used, store().getMaxNum()));
}

// Rounds up, so an odd last item gets a row of its own: 5 items make 3 rows, and none make 0. The
// 1 added is kItemsPerRow - 1 and has to change with it.
int MarketStorPanel::numberOfCells(TableView*) { return (static_cast<int>(items_.size()) + 1) / kItemsPerRow; }

Size MarketStorPanel::cellSizeAt(TableView*, int) { return kRowSize; }

TableCell* MarketStorPanel::cellAt(TableView* table, int index) {
    TableCell* row = table->dequeueCell();
    if (!row) row = TableCell::create();
    row->removeAllChildren();
    for (int i = 0; i < kItemsPerRow; ++i) {
        // With 5 items, row 2 asks for entries 4 and 5, and the second is left out. The columns
        // stand at 85 and 275.
        const size_t entry = index * kItemsPerRow + i;
        if (entry < items_.size())
            row->add(MarketStorCell::create(items_[entry]), {85 + kCellStep * i, kRowSize.height / 2});
    }
    return row;
}

void MarketStorPanel::setCurMarketStoreCell(Item stock) {
    const ConfigFileModel* item = Tools::getItem(stock.id);
    // An unknown item, or one without stock, leaves the earlier choice as it was. An event without
    // an item arrives as a default Item and goes through the same test.
    if (!item || stock.count < 1) return;
    itemId_ = stock.id;
    // A new pick starts a fresh offer, so the count and price set for the item before are dropped.
    offer_ = SaleOffer(stock.count, item->coin);
    if (icon_) icon_->removeFromParent();
    icon_ = side_->add(ItemBase::create(stock.id), kChosenAt);
    icon_->setTipsStyle(TipsStyle::Recipe);
    showOffer();
}

void MarketStorPanel::clickOne(Item stock) { setCurMarketStoreCell(stock); }

void MarketStorPanel::showOffer() {
    // Id 0 means that nothing is picked. Otherwise all three calls below are needed:
    // closeAllButton() sets the two count steppers, SetSaleNum() the one that raises the price and
    // SetSaleMoney() the one that lowers it.
    if (itemId_ == 0) return openAllButton();
    closeAllButton();
    SetSaleNum();
    SetSaleMoney();
}

// Nothing is picked yet: every step is grey and nothing can be put on sale.
void MarketStorPanel::openAllButton() {
    coinIcon_->setVisible(false);
    countDisplay_->setVisible(false);
    priceLabel_->setVisible(false);
    for (StepButton* step : {fewer_, more_, cheaper_, dearer_}) step->setEnabled(false);
    advertBox_->enabled = false;
    saleButton_->setEnabled(false);
}

// An item is picked: the count steps go as far as its stock, and it can be put on sale.
void MarketStorPanel::closeAllButton() {
    coinIcon_->setVisible(true);
    countDisplay_->setVisible(true);
    priceLabel_->setVisible(true);
    fewer_->setEnabled(offer_.canRemove());
    more_->setEnabled(offer_.canAdd());
    advertBox_->enabled = true;
    saleButton_->setEnabled(true);
}

void MarketStorPanel::SetSaleNum() {
    countLabel_->setString(std::to_string(offer_.count()));
    dearer_->setEnabled(offer_.canRaise());
}

void MarketStorPanel::SetSaleMoney() {
    priceLabel_->setString(std::to_string(offer_.price()));
    cheaper_->setEnabled(offer_.canLower());
}

// Relies on openAllButton() to keep the sale button grey while itemId_ is 0.
void MarketStorPanel::saleClick() {
    CommonTools::playSoundEffect("tap_open.mp3");
    trade::server().sendPutOnSale(counterNumber, itemId_, offer_.count(), offer_.price());
    // The goods are sent first, then the advert for the same counter. The box is hidden during a
    // cool-down, so a tick counts only while it is shown.
    if (advertBox_->isVisible() && advertBox_->isTicked()) adverts::place(counterNumber);
    closePanel();
}

void MarketStorPanel::addGrid() {
    // The upgrade opens for the store of the current tab, and this panel closes behind it.
    const bool barn = tab_ == kBarnTab;
    PanelManager::getInstance()->openPanelbyEnum(PanelEnum::ContainerUpgrade,
                                                 barn ? StoreKind::Barn : StoreKind::Warehouse,
                                                 barn ? StoreKind::BarnPanel : StoreKind::WarehousePanel);
    closePanel();
}

void MarketStorPanel::clearAdCD() {
    if (adverts::buyOffCoolDown("QuickAD:store")) clearAdCDEnd();
}

// Reached in three ways: the cool-down was bought off, it ran out, or none was running when the
// panel was built.
void MarketStorPanel::clearAdCDEnd() {
    // Stopped before the new text is set, so that the countdown does not write over it.
    advertLabel_->stop();
    advertBox_->setVisible(true);
    coolDownButton_->setVisible(false);
    advertLabel_->setString(ui::text("posted3hoursad"));
}

// Counts a running cool-down on the advert label; without one an advert may be placed at once.
void MarketStorPanel::scheduleAD() {
    // An empty string from coolDownLeft() means that no cool-down is running.
    if (adverts::coolDownLeft().empty()) return clearAdCDEnd();
    adverts::countCoolDown(advertLabel_, ui::text("freeads") + ui::text("huanhang"), [this] { clearAdCDEnd(); });
}
