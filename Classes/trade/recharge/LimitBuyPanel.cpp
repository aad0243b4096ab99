/*
 * Shows the player's current limited offer as a sum of three goods with one price, and sells it
 * while a countdown runs. init reads the offer's texts into parallel lists, builds the goods, the
 * prices and the footer, and starts the clock last. From then on remainTime runs once a second
 * until the time is over, and buyNow hands out the goods, reports the purchase and takes the
 * diamonds. The offer itself lives in the player's data, and a purchase marks it as finished
 * there.
 */
#include "trade/recharge/LimitBuyPanel.h"

#include "analytics/Analytics.h"
#include "component/Button1.h"
#include "component/ItemBase.h"
#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "map/actions/OperateDataController.h"
#include "net/SocketSendController.h"
#include "trade/common/TradeSupport.h"
#include "trade/recharge/ChongZhiPanel.h"
#include "trade/recharge/RechargeRules.h"

namespace {
constexpr Size kPanelSize{740, 358};  // 9-slice "ui_hd_1041_1.png"
constexpr Point kCloseAt{360, 155};
constexpr float kRibbonY = 159;
constexpr Point kTitleAt{0, 147};
constexpr ui::TextStyle kTitleStyle = ui::style(kTextFont, 24, ui::palette(5));
// The plus signs stand between the goods, whose middles are at x -268, -78 and 112; the equals
// sign follows the last of them.
constexpr Point kPlusAt[] = {{-175, 0}, {17, 0}};
constexpr Point kEqualsAt{205, 0};
constexpr Point kSaleMarkAt{291, 55};
// The offer price, and the undiscounted total struck through under it.
constexpr Point kDiamondAt{252, 0};
constexpr float kDiamondScale = 0.6f;
constexpr Point kPriceAt{270, 0};
constexpr ui::TextStyle kPriceStyle =
    ui::style(kBoldFont, 28, {251, 244, 226}).outlined({130, 73, 13}, 2).anchored(anchor::kLeft).narrowed(80);
constexpr Point kWasAt{252, -40};
// Dark letters: white would not read on the light paper of the panel.
constexpr ui::TextStyle kWasStyle = ui::style(kTextFont, 18, ui::kDark);
constexpr Point kWasDiamondAt{285, -40};
constexpr float kWasDiamondScale = 0.35f;
constexpr Point kWasPriceAt{298, -40};
constexpr ui::TextStyle kWasPriceStyle = kWasStyle.anchored(anchor::kLeft).narrowed(50);
constexpr Point kStrikeAt{305, -40};
constexpr float kStrikeScale = 0.5f;
// The three goods.
constexpr size_t kGoodsCount = 3;
constexpr float kGoodsStep = 190;
constexpr float kFirstGoodsX = -268;
constexpr Point kIconAt{0, 30};
constexpr Color kGoodsColor{83, 79, 68};
constexpr Point kTimesAt{28, -35};
constexpr ui::TextStyle kTimesStyle = ui::style(kTextFont, 18, kGoodsColor);
constexpr float kTimesScaleY = 0.8f;
constexpr Point kCountAt{35, -35};
constexpr ui::TextStyle kCountStyle = ui::style(kTextFont, 18, kGoodsColor).anchored(anchor::kLeft);
constexpr Point kGoodsDiamondAt{42, -74};
constexpr float kGoodsDiamondScale = 0.5f;
constexpr Point kGoodsPriceAt{25, -76};
constexpr ui::TextStyle kGoodsPriceStyle =
    ui::style(kTextFont, 21, {251, 244, 226}).anchored(anchor::kRight).narrowed(70);
// The footer: the time left and the buy button.
constexpr Point kClockAt{-330, -145};
constexpr Color kTimeColor{123, 73, 82};
constexpr Point kTimeCaptionAt{-285, -145};
constexpr Point kTimeAt{-165, -145};
constexpr ui::TextStyle kTimeStyle = ui::style(kTextFont, 25, kTimeColor).anchored(anchor::kLeft);
constexpr Point kBuyAt{276, -145};
constexpr float kBuyCaptionY = 2;
constexpr ui::TextStyle kBuyCaptionStyle = ui::style(kTextFont, 24, colors::kWhite);
constexpr char kTick[] = "remainTime";

// Returns a reference, so that what buyNow writes through it reaches the player's data and
// outlives the panel.
LimitOffer& offer() { return trade::player().limitOffer; }
}  // namespace

// The two largest units of the time left that the countdown holds.
std::string LimitBuyPanel::timeLeftText() const {
    // The smaller unit is shown even when it is zero: 2 hours, 0 minutes and 40 seconds read as 2
    // hours 0 minutes, and the seconds appear only below one hour.
    if (clock_.hours >= 1)
        return format("%d%s%d%s", clock_.hours, ui::text("hour"), clock_.minutes, ui::text("minute"));
    if (clock_.minutes >= 1) {
        return format("%d%s%d%s", clock_.minutes, ui::text("minute"), clock_.seconds, ui::text("second"));
    }
    return format("%d%s", clock_.seconds, ui::text("second"));
}

bool LimitBuyPanel::init() {
    addFrame();
    const std::vector<int> ids = splitInts(offer().itemIds);
    const std::vector<int> counts = splitInts(offer().counts);
    const std::vector<int> prices = splitInts(offer().prices);
    // The price list holds one entry more than there are goods: the fourth is the undiscounted
    // total. A shorter list shows 0 there.
    addPrices(prices.size() > kGoodsCount ? prices[kGoodsCount] : 0);
    // The lists are matched by position, so the shortest one sets how many goods are built. With 3
    // ids, 3 counts and 2 prices only two goods appear, and only those two are handed out by
    // buyNow.
    for (size_t i = 0; i < std::min({kGoodsCount, ids.size(), counts.size(), prices.size()}); ++i) {
        const Point at{static_cast<float>(i) * kGoodsStep + kFirstGoodsX, 0};
        // The node is kept beside the item because buyNow needs its place on the screen as the
        // start of the flight. The single price is only displayed, so it is not kept.
        goods_.push_back({{ids[i], counts[i]}, add(createItem(ids[i], counts[i], prices[i]), at)});
    }
    addCountdown();
    buyButton_ = ui::addGreyButton(this, "ui_hd_2026_2.png", kBuyAt, [this] { buyNow(); });
    buyButton_->setName("lijigoumai");
    buyButton_->label = ui::addText(buyButton_, "lijigoumai", {0, kBuyCaptionY}, kBuyCaptionStyle);
    buyButton_->label->setZOrder(1);
    // This comes last because an offer that has already run out writes to the countdown label and
    // disables the buy button at once, so both must exist.
    startCountdown(offer().seconds);
    return true;
}

void LimitBuyPanel::addFrame() {
    setSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    addNineSlice("ui_hd_1041_1.png", kPanelSize);
    addCloseButton(kCloseAt);
    // The ribbon is one picture and its mirror image. Each is shifted by half its width, so the
    // two meet at x 0.
    const float ribbonHalf = picture("ui_hd_1044.png").size.width / 2;
    ui::addPicture(this, "ui_hd_1044.png", {-ribbonHalf, kRibbonY});
    trade::addMirrored(this, "ui_hd_1044.png", {ribbonHalf, kRibbonY});
    // The corner drawn for the upper left, turned for the other three.
    const Size corner = picture("ui_hd_1045.png").size;
    // Half the difference of the sizes puts a corner's outer edges on the panel's edges: a corner
    // 40 wide on the panel of 740 has its middle at x 350 and ends at 370.
    for (const int side : {-1, 1}) {
        for (const int end : {-1, 1}) {
            Sprite* piece = ui::addPicture(
                this, "ui_hd_1045.png",
                {side * (kPanelSize.width - corner.width) / 2, end * (kPanelSize.height - corner.height) / 2});
            // Side 1 is the right and end -1 the bottom, so the upper left piece stays as drawn
            // and the lower right one is flipped both ways.
            piece->setFlippedX(side > 0);
            piece->setFlippedY(end < 0);
        }
    }
    for (Point at : kPlusAt) ui::addPicture(this, "ui_hd_2017.png", at);
    ui::addPicture(this, "ui_hd_2018.png", kEqualsAt);
    ui::addPicture(this, "ui_hd_2019.png", kSaleMarkAt);
    ui::addText(this, "xianshiyouhui", kTitleAt, kTitleStyle);
}

void LimitBuyPanel::addPrices(int undiscounted) {
    // The icon is kept because the payment in buyNow starts from its position.
    diamondIcon_ = ui::addPicture(this, "2019.png", kDiamondAt, kDiamondScale);
    ui::addLabel(this, std::to_string(offer().price), kPriceAt, kPriceStyle);
    ui::addText(this, "yuanjia", kWasAt, kWasStyle);
    ui::addPicture(this, "2019.png", kWasDiamondAt, kWasDiamondScale);
    ui::addLabel(this, std::to_string(undiscounted), kWasPriceAt, kWasPriceStyle);
    // The strike is added last, so that it lies over the old price.
    ui::addPicture(this, "ui_1003.png", kStrikeAt, kStrikeScale);
}

Node* LimitBuyPanel::createItem(int itemId, int count, int price) {
    Node* node = Node::create();
    ui::addPicture(node, "ui_hd_1074.png");
    // Decorations get a tips style of their own; buyNow makes the same distinction when it hands
    // the goods out.
    trade::addIcon(node, itemId, kIconAt, ModelId::isDecoration(itemId) ? TipsStyle::Decoration : TipsStyle::Plain);
    ui::addLabel(node, "X", kTimesAt, kTimesStyle)->setScaleY(kTimesScaleY);
    ui::addLabel(node, std::to_string(count), kCountAt, kCountStyle);
    ui::addPicture(node, "2019.png", kGoodsDiamondAt, kGoodsDiamondScale);
    ui::addLabel(node, std::to_string(price), kGoodsPriceAt, kGoodsPriceStyle);
    return node;
}

void LimitBuyPanel::addCountdown() {
    ui::addPicture(this, "ui_hd_2.png", kClockAt);
    ui::addText(this, "retime", kTimeCaptionAt, kTimeStyle);
    // The label stays empty until startCountdown writes the first text.
    countdown_ = ui::addLabel(this, "", kTimeAt, kTimeStyle);
}

// The panel counts its own copy of the time left.
void LimitBuyPanel::startCountdown(int seconds) {
    clock_ = rechargeRules::LimitClock(seconds);
    if (seconds < 1) {
        // The panel is not shown yet: it closes in the next frame.
        countdown_->setString(ui::text("tomserviceover"));
        // The button is disabled at once, so the offer cannot be bought in the moment before the
        // panel closes.
        buyButton_->setEnabled(false);
        scheduleOnce(kTick, 0, [this] { closePanel(); });
        return;
    }
    // The first text is written here, since the first tick comes only after a second.
    countdown_->setString(timeLeftText());
    schedule(kTick, 1, [this] { remainTime(); });
}

// The clock does the counting, and its answer decides what happens to the label and the timer.
void LimitBuyPanel::remainTime() {
    using enum rechargeRules::LimitClock::Tick;
    switch (clock_.tick()) {
        case Rewrite: countdown_->setString(timeLeftText()); return;
        // The text stays as it is for this second, and the timer keeps running.
        case Borrowed: return;
        // Only the timer ends here; the panel stays open and the button keeps its state.
        case Stopped: unschedule(kTick); return;
        case Over:
            // The timer goes first, so that no further tick reaches a panel that is closing.
            unschedule(kTick);
            countdown_->setString(ui::text("tomserviceover"));
            buyButton_->setEnabled(false);
            closePanel();
            return;
    }
}

// Sells the whole offer at once. Both early exits come before anything is given or charged, so
// they leave the offer as it was.
void LimitBuyPanel::buyNow() {
    const int price = offer().price;
    // Having exactly the price is enough. With less, the diamond page of the shop opens instead.
    if (trade::player().diamonds < price) {
        CommonTools::playSoundEffect("tap_open.mp3");
        return ChongZhiPanel::open(ChongZhiPanel::kDiamondPage);
    }
    GameUILayer* hud = GameUILayer::current();
    // The HUD is needed for the decorations and for its offer button, so without one the purchase
    // does not start.
    if (!hud) return;
    float lift = 0;
    for (const auto& [item, node] : goods_) {
        // Each good flies in from its icon.
        const Point from = node->convertToWorldSpace(kIconAt);
        // Decorations go through the HUD, other items straight to the player's stock.
        if (ModelId::isDecoration(item.id)) {
            hud->getItemEffect(item.id, item.count, from + Point{0, lift}, true);
        } else {
            OperateDataController::getInstance()->playerIncreaseItem(item.id, item.count, from);
        }
        // The lift grows with every good but is used only for decorations: if the third good is
        // the only decoration, it still starts 60 higher.
        lift += 30;
    }
    analytics::onPurchase("Limit time ad item", 1, price);
    trade::server().buyLimit();
    // The negative amount makes this a payment. The position has to be read while the panel and
    // its icon still exist, hence before closePanel.
    trade::pay(ItemId::kDiamond, -price, diamondIcon_->getWorldPosition());
    // The offer is cleared before initLimitBtn is called, so the HUD finds it finished and not
    // still running.
    offer().state = 0;
    offer().seconds = 0;
    hud->initLimitBtn();
    closePanel();
}
