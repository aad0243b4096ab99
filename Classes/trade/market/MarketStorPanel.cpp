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
#include "trade/common/CapacityBar.h"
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
constexpr Point kChosenAt{130, 84};
constexpr ui::TextStyle kHint{.size = 20, .color = {150, 124, 84}};
}  // namespace

bool MarketStorPanel::init() {
    tab_ = trade::player().marketSaleTab;
    closeOthersFirst = false;  // the market stays open behind it
    initFramed(kPanelSize);
    addTradeFrame();
    ui::addSlice(this, "ui_hd_2073.png", {410, 480}, {-166, -30});
    ui::addSlice(this, "ui_hd_39.png", {344, 384}, {230, 15});
    addTabs();
    bar_ = add(CapacityBar::create(CapacityBar::Look::Narrow), {0, 266});
    ui::addGreyButton(this, "ui_hd_2051.png", {175, 263}, [this] { addGrid(); });
    initFirstStor();

    side_ = ui::addNode(this, {100, 65});
    pickHint_ = ui::addText(side_, "pickGoods", kChosenAt, {.size = 24, .color = ui::kBrown});
    addSteppers();
    addAdvertControls();
    saleButton_ = ui::addGreyButton(
        side_, "ui_hd_2026_2.png", {132, -290}, [this] { saleClick(); }, "added");
    listen(events::kClickMarket, [this](const Event& event) { clickOne(event.valueOr(Item{})); });
    shopTabChangeFun(tab_);
    showOffer();
    return true;
}

void MarketStorPanel::addTabs() {
    auto* tabs = add(MyTabNav::create(), {-403, 145});
    tabs->tabStep = 93;
    tabs->initialTab = tab_;
    tabs->addMyTab1("ui_hd_2084_0.png");
    tabs->addMyTab1("ui_hd_2084_1.png");
    tabs->tabChanged = [this, tabs] {
        tabs->resetAll();
        shopTabChangeFun(tabs->currentIndex);
    };
}

void MarketStorPanel::initFirstStor() {
    table_ = add(TableView::create(this, kTableSize), {-352, -266});
    table_->setFillOrder(TableView::FillOrder::TopDown);
}

void MarketStorPanel::addSteppers() {
    const auto addStepper = [this](const char* name, bool up, float y, std::function<void(int stride)> step) {
        auto* button =
            side_->add(StepButton::create(up ? "ui_hd_2054_0.png" : "ui_hd_2054_1.png", {}), {up ? 240 : 23, y});
        button->setName(name);
        button->onPress = [] { CommonTools::playSoundEffect("tap_open.mp3"); };
        button->setOnStep([this, button, step = std::move(step)] {
            step(button->getRepeatCount() + 1);
            showOffer();
        });
        return button;
    };
    ui::addPicture(side_, "ui_hd_2056.png", {132, 5});
    countLabel_ = ui::addLabel(side_, "", {132, 5}, ui::bold(28));
    fewer_ = addStepper("fewer", false, 5, [this](int) { offer_.DelSaleNum(); });
    more_ = addStepper("more", true, 5, [this](int) { offer_.AddSaleNum(); });

    ui::addText(side_, "priceadjustment1", {132, -33}, kHint);
    ui::addSlice(side_, "ui_hd_2074.png", {165, 41}, {132, -68});
    coinIcon_ = ui::addPicture(side_, "2020.png", {76, -68}, 0.5f);
    priceLabel_ = ui::addLabel(side_, "", {148, -68}, {.size = 28, .color = trade::kFigure, .font = kBoldFont});
    cheaper_ = addStepper("cheaper", false, -68, [this](int stride) { offer_.changePrice(-stride); });
    dearer_ = addStepper("dearer", true, -68, [this](int stride) { offer_.changePrice(stride); });
}

void MarketStorPanel::addAdvertControls() {
    ui::addText(side_, "priceadjustment", {132, -118}, kHint);
    advertLabel_ = side_->add(CountdownLabel::create({.size = 26, .maxWidth = 200}), {82, -180});
    advertBox_ = side_->add(TickBox::create("90052_2.png"), {236, -180});
    coolDownButton_ = ui::addGreyButton(side_, "ui_hd_1070.png", {240, -182}, [this] { clearAdCD(); });
    ui::addLabel(coolDownButton_, std::to_string(marketRules::kCoolDownPrice), {-14, -22}, ui::bold(24))->setZOrder(1);
    advertBox_->setVisible(false);
    scheduleAD();
}

const ItemStore& MarketStorPanel::store() const {
    if (tab_ == kBarnTab) return *GameDataCrops::getInstance();
    return *GameDataGoods::getInstance();
}

void MarketStorPanel::shopTabChangeFun(int tab) {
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
    bar_->show(used, store().getMaxNum(), format("%s %d/%d", name, used, store().getMaxNum()));
}

int MarketStorPanel::numberOfCells(TableView*) { return (static_cast<int>(items_.size()) + 1) / kItemsPerRow; }

Size MarketStorPanel::cellSizeAt(TableView*, int) { return kRowSize; }

TableCell* MarketStorPanel::cellAt(TableView* table, int index) {
    TableCell* row = table->dequeueCell();
    if (!row) row = TableCell::create();
    row->removeAllChildren();
    for (int i = 0; i < kItemsPerRow; ++i) {
        const size_t entry = index * kItemsPerRow + i;
        if (entry < items_.size()) row->add(MarketStorCell::create(items_[entry]), {85 + 180 * i, kRowSize.height / 2});
    }
    return row;
}

void MarketStorPanel::setCurMarketStoreCell(Item stock) {
    const ConfigFileModel* item = Tools::getItem(stock.id);
    if (!item || stock.count < 1) return;
    itemId_ = stock.id;
    offer_ = SaleOffer(stock.count, item->coin);
    if (icon_) icon_->removeFromParent();
    icon_ = side_->add(ItemBase::create(stock.id), kChosenAt);
    showOffer();
}

void MarketStorPanel::clickOne(Item stock) { setCurMarketStoreCell(stock); }

void MarketStorPanel::showOffer() {
    if (itemId_ == 0) return openAllButton();
    closeAllButton();
    SetSaleNum();
    SetSaleMoney();
}

// Nothing is picked yet: every step is grey and nothing can be put on sale.
void MarketStorPanel::openAllButton() {
    pickHint_->setVisible(true);
    coinIcon_->setVisible(false);
    countLabel_->setString("");
    priceLabel_->setString("");
    for (StepButton* step : {fewer_, more_, cheaper_, dearer_}) step->setEnabled(false);
    advertBox_->enabled = false;
    saleButton_->setEnabled(false);
}

// An item is picked: the count steps go as far as its stock, and it can be put on sale.
void MarketStorPanel::closeAllButton() {
    pickHint_->setVisible(false);
    coinIcon_->setVisible(true);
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

void MarketStorPanel::saleClick() {
    CommonTools::playSoundEffect("tap_open.mp3");
    trade::server().sendPutOnSale(counterNumber, itemId_, offer_.count(), offer_.price());
    if (advertBox_->isVisible() && advertBox_->isTicked()) adverts::place(counterNumber);
    closePanel();
}

void MarketStorPanel::addGrid() {
    const bool barn = tab_ == kBarnTab;
    PanelManager::getInstance()->openPanelbyEnum(PanelEnum::ContainerUpgrade,
                                                 barn ? StoreKind::Barn : StoreKind::Warehouse,
                                                 barn ? StoreKind::BarnPanel : StoreKind::WarehousePanel);
    closePanel();
}

void MarketStorPanel::clearAdCD() {
    if (adverts::buyOffCoolDown("QuickAD:store")) clearAdCDEnd();
}

void MarketStorPanel::clearAdCDEnd() {
    advertLabel_->stop();
    advertBox_->setVisible(true);
    coolDownButton_->setVisible(false);
    advertLabel_->setString(ui::text("posted3hoursad"));
}

// Counts a running cool-down on the advert label; without one an advert may be placed at once.
void MarketStorPanel::scheduleAD() {
    if (adverts::coolDownLeft().empty()) return clearAdCDEnd();
    adverts::countCoolDown(advertLabel_, ui::text("freeads") + ui::text("huanhang"), [this] { clearAdCDEnd(); });
}
