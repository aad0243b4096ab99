/*
 * Prices a list of missing goods in diamonds and carries out the purchase that lets the
 * interrupted action go on. The flat id and count list becomes missing_ and price_ during
 * initLackResource, which also lays out the entries and the price line from them. buyItem later
 * uses the same price for the diamond check, sends the request with the stored kind, target and
 * item, and then lets the map finish the action locally. The panel closes after a buy attempt
 * whether or not it went through.
 */
#include "trade/shortage/LackResources.h"

#include "analytics/Analytics.h"
#include "component/Button1.h"
#include "component/ItemBase.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/tasks/NewerTaskController.h"
#include "map/actions/OperateDataController.h"
#include "map/menu/BuildingMenu.h"
#include "net/SocketSendController.h"
#include "trade/common/TradeSupport.h"

namespace {
constexpr int kEntryStep = 137;
constexpr float kEntriesY = 18;
constexpr Point kCountAt{0, -90};
constexpr float kCountWidth = 80;
constexpr float kCountSize = 30;
constexpr float kPriceLineY = 150;
constexpr float kPriceGap = 15;  // between the words and the price
constexpr float kDiamondScale = 0.8f;
constexpr Point kBuyAt{0, -235};
constexpr float kBuyCaptionY = 28;  // from the bottom of the button
// No colour is given for the caption: white, outlined, as on the other buttons of the trade panels.
constexpr ui::TextStyle kCaptionStyle = ui::style(kTextFont, 26, colors::kWhite).outlined(colors::kBlack, 1);
constexpr ui::TextStyle kWordsStyle = ui::style(kTextFont, 26, ui::palette(0));
// No colour is given for the price: dark figures, as the words around it.
constexpr ui::TextStyle kPriceStyle = ui::style(kBoldFont, 26, trade::kFigure);
constexpr int kMoneyPictureBase = 2012;
constexpr float kTradeWidth = 865;
constexpr float kLineOffset = 452;
}  // namespace

LackResources* LackResources::createLackResources(int kind, int target, int item, std::vector<int>& pairs) {
    LackResources* panel = create();
    panel->initLackResource(kind, target, item, pairs);
    return panel;
}

bool LackResources::init() {
    CommonTools::playSoundEffect("tap_open.mp3");
    return true;
}

void LackResources::initLackResource(int kind, int target, int item, std::vector<int>& pairs) {
    BuildingMenu::getInstance()->actionDone = true;
    setPanelSize(static_cast<int>(kTradeSize.width), static_cast<int>(kTradeSize.height));
    kind_ = kind;
    target_ = target;
    item_ = item;
    closeOthersFirst = kind != ShortageKind::BalloonBox;  // loading the box needs the cargo panel
    // Each step takes an id and its count, and the i + 1 test drops a last id that has no count.
    // The caller's list is emptied afterwards, so it can't be read again for the same shortage.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) missing_.emplace_back(pairs[i], pairs[i + 1]);
    pairs.clear();

    // Centres the row around x = 0. Three entries start at (1 - 3) * 137 / 2 = -137 and go on to 0
    // and 137; a single one sits at 0.
    int x = (1 - static_cast<int>(missing_.size())) * kEntryStep / 2;
    for (const Item& entry : missing_) {
        const ConfigFileModel* row = Tools::getItem(entry.id);
        // An item without a table row adds nothing to the price, while a money entry still adds 1.
        // Three pieces at 5 diamonds each plus a coin entry make 15 + 1 = 16.
        price_ += missingGoodsPrice(entry.id, entry.count, row ? row->diamond : 0);
        add(addOne(entry.id, entry.count), {x, kEntriesY});
        x += kEntryStep;
    }
    setTitle2("lackResource");
    addPriceLine();
    ControlButton* buy = ui::addButton(this, "ui_hd_2026_2.png", kBuyAt, [this] { buyItem(); });
    ui::addCaption(buy, "likehuanqu", {buy->getContentSize().width / 2, kBuyCaptionY}, kCaptionStyle);
}

Node* LackResources::addOne(int itemId, int count) {
    Node* entry = Node::create();
    if (itemId > kLastMissingMoneyId) {
        trade::addIcon(entry, itemId, {}, TipsStyle::Recipe);
    } else {
        // Money pictures are numbered from the money id, so id 4 shows 2016.png. Coins are the
        // exception with a picture of their own.
        ui::addPicture(entry,
                       itemId == MoneyType::kCoins ? "2020_3.png" : format("%d.png", itemId + kMoneyPictureBase));
    }
    trade::addBadge(entry, std::to_string(count), kCountAt, kCountWidth, "90014_35.png", kCountSize);
    return entry;
}

// The words, the price 15 points after them, the diamond and the last words, centred as a whole.
void LackResources::addPriceLine() {
    Node* line = ui::addNode(this);
    float width = 0;
    // Puts a part to the right of what is already placed. Positions refer to the middle of a part,
    // hence half its width, and width then grows to the new right edge for the next call. The
    // calls therefore have to follow the reading order.
    const auto place = [&width](Node* part, float gap) {
        const float partWidth = part->getBoundingBox().size.width;
        part->setPositionX(width + gap + partWidth / 2);
        width += gap + partWidth;
    };
    place(ui::addText(line, "lackResourceInfo", {}, kWordsStyle), 0);
    place(ui::addLabel(line, std::to_string(price_), {}, kPriceStyle), kPriceGap);
    place(ui::addPicture(line, "2019.png", {}, kDiamondScale), 0);
    place(ui::addText(line, "buyLabel", {}, kWordsStyle), 0);
    // The total width is known only after the last part is placed, so the line is moved as a whole
    // at the end. A width of 465 gives (865 - 465) / 2 - 452 = -252 for its left edge.
    line->setPosition((kTradeWidth - width) / 2 - kLineOffset, kPriceLineY);
}

void LackResources::buyItem() {
    // With an empty list nothing is sent, credited or reported, and the diamond check isn't even
    // made.
    if (!missing_.empty() && Tools::detecionDiamonds(price_)) {
        trade::server().sendBuyMissingGoods(kind_, target_, item_);
        // Whoever opens the panel sets coinAmount before the purchase; left at 0, no coins are
        // credited.
        if (coinAmount != 0) trade::player().moneyChangeType(MoneyType::kCoins, coinAmount);
        // A balloon box is finished with the id of the first missing entry, the other kinds with
        // the item given at creation. missing_.front() relies on the test for an empty list above.
        const int value = kind_ == ShortageKind::BalloonBox ? missing_.front().id : item_;
        OperateDataController::getInstance()->lackResourece(kind_, target_, value);
        NewerTaskController::getInstance()->addProgressByType(TaskAction::SowCrop, item_);
        reportPurchase();
    }
    logLine("sendType:%d    sendBuildingOnly:%d     sendItemModelID:%d", kind_, target_, item_);
    logLine("send Action 8888");
    closePanel();
}

void LackResources::reportPurchase() const {
    for (const Item& entry : missing_) {
        analytics::onEvent("Lack", {{"Type", std::to_string(kind_)}, {"Item", std::to_string(item_)}});
        analytics::onPurchase(format("%d:%d", kind_, item_), entry.count, price_);
    }
    // Mission reports are made for these three kinds only; a purchase of another kind ends with
    // the analytics events.
    if (kind_ == ShortageKind::Order) trade::reportMissions("Dingdan", "diamond");
    if (kind_ == ShortageKind::Guest) trade::reportMissions("Guest", "diamond");
    if (kind_ == ShortageKind::BalloonBox) trade::reportMissions("Ballon", "diamond");
}
