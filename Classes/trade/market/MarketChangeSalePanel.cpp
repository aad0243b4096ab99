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
constexpr float kButtonsY = -188;
}  // namespace

bool MarketChangeSalePanel::init() {
    closeOthersFirst = false;  // the market stays open behind it
    initFramed(kPanelSize, "modificationsinthesaleofgoods");
    return true;
}

void MarketChangeSalePanel::init2(int counterNumber) {
    counterNumber_ = counterNumber;
    const MarketInfo* goods = MarketCounterCell::entryAt(counterNumber);
    if (!goods) return;
    addGoods(goods->itemId, goods->count, goods->price);
    const bool advertised = goods->advertEnd != 0;
    if (advertised) {
        ui::addText(this, "advertRunning", {0, -20}, {.size = 26, .color = ui::kBrown});
    } else {
        addAdvertControls();
    }
    Node* remove = ui::addGreyButton(this, "ui_hd_1072.png", {advertised ? 0 : 120, kButtonsY}, [this] { delItem(); });
    ui::addLabel(remove, std::to_string(marketRules::kRemovePrice), {-14, -22}, ui::bold(24))->setZOrder(1);
}

void MarketChangeSalePanel::addGoods(int itemId, int count, int price) {
    trade::addIcon(this, itemId, {-100, 135}, TipsStyle::Plain);
    trade::addBadge(this, format("x%d", count), {75, 165}, 175, "90014_35.png", 24);
    ui::addSlice(this, "ui_hd_2074.png", {175, 41}, {75, 112});
    ui::addPicture(this, "2020.png", {12, 112}, 0.5f);
    ui::addLabel(this, std::to_string(price), {90, 112}, {.size = 28, .color = trade::kFigure, .font = kBoldFont});
}

void MarketChangeSalePanel::addAdvertControls() {
    advertLabel_ = add(CountdownLabel::create({.size = 26, .anchor = anchor::kLeft, .maxWidth = 210}), {-160, -20});
    advertBox_ = add(TickBox::create("90052_1.png"), {115, -20});
    advertBox_->onToggle = [this] { onTouchEnded(); };
    advertBox_->setVisible(false);
    coolDownButton_ = ui::addGreyButton(this, "ui_hd_2057.png", {115, -20}, [this] { clearAdCD(); });
    ui::addLabel(coolDownButton_, std::to_string(marketRules::kCoolDownPrice), {-14, -22}, ui::bold(24))->setZOrder(1);
    advertButton_ = ui::addGreyButton(
        this, "ui_hd_1068.png", {-70, kButtonsY}, [this] { advertise(); }, "advertiseNow");
    advertButton_->setEnabled(false);
    listen(events::kClearCd, [this] { clearCdFun(); });
    scheduleAD();
}

// The tick box was toggled: the advert can be placed exactly while it is ticked.
void MarketChangeSalePanel::onTouchEnded() { advertButton_->setEnabled(advertBox_->isTicked()); }

// Another panel bought the cool-down off.
void MarketChangeSalePanel::clearCdFun() { clearAdCDEnd(); }

void MarketChangeSalePanel::advertise() {
    CommonTools::playSoundEffect("tap_open.mp3");
    adverts::place(counterNumber_);
    closePanel();
}

void MarketChangeSalePanel::delItem() {
    CommonTools::playSoundEffect("add_to_queue_3.mp3");
    if (!Tools::detecionDiamonds(marketRules::kRemovePrice)) return;
    trade::server().sendRemoveSale(counterNumber_);
    analytics::onPurchase("goods_delete", 1, marketRules::kRemovePrice);
    closePanel();
}

void MarketChangeSalePanel::clearAdCD() {
    if (adverts::buyOffCoolDown("quickad_changesale")) clearAdCDEnd();
}

void MarketChangeSalePanel::clearAdCDEnd() {
    if (!advertBox_) return;
    advertLabel_->stop();
    advertBox_->setVisible(true);
    coolDownButton_->setVisible(false);
    advertButton_->setEnabled(advertBox_->isTicked());
    advertLabel_->setString(ui::text("posted3hoursad"));
}

// Counts a running cool-down on the advert label; without one an advert may be placed at once.
void MarketChangeSalePanel::scheduleAD() {
    if (adverts::coolDownLeft().empty()) return clearAdCDEnd();
    adverts::countCoolDown(advertLabel_, ui::text("freeadsss"), [this] { clearAdCDEnd(); });
}
