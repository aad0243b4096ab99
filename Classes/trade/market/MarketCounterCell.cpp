/*
 * Draws one counter of the market row and acts on a tap, according to a state worked out from the
 * player's market list. setAll() binds the cell to a number, state() reads the record behind it,
 * and setStat() rebuilds the picture from that. A tap asks state() again, so it acts on the record
 * as it is then, not as it was drawn. Collecting changes the list and the coins at once, while a
 * purchase is booked when its success event arrives, through a listener owned by the login-wide
 * controller.
 */
#include "trade/market/MarketCounterCell.h"

#include "component/BaseTableViewNode.h"
#include "component/ItemBase.h"
#include "component/PanelManager.h"
#include "component/SpriteGrey.h"
#include "data/GameEvents.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "map/actions/OperateDataController.h"
#include "net/SocketSendController.h"
#include "social/achievements/AchievementId.h"
#include "trade/common/TradeSupport.h"
#include "trade/market/MarketRules.h"

namespace {
constexpr Point kPriceTagAt{0, -70};
constexpr Point kBackAt{0, 10};
constexpr Point kHolderCorner{30, 50};  // the holder sits there plus half the back's size
// White letters with a black shadow: the counters' words and figures.
constexpr Point kShadowOffset{2, -2};
constexpr ui::TextStyle kIdleStyle = ui::style(kTextFont, 30, colors::kWhite).shadowed(colors::kBlack, kShadowOffset);
constexpr Point kIdleAt{0, 10};
constexpr ui::TextStyle kUnlockStyle = ui::style(kTextFont, 16, colors::kWhite).shadowed(colors::kBlack, kShadowOffset);
constexpr Point kUnlockAt{0, -12};
constexpr Point kLockAt{0, 35};
constexpr float kLockScale = 0.7f;
constexpr Point kNewCounterAt{0, 18};
constexpr Point kNewCounterPriceAt{-6, -19};
constexpr ui::TextStyle kNewCounterPriceStyle = ui::style(kBoldFont, 24, colors::kWhite).outlined(colors::kBlack, 1);
constexpr Point kPortraitAt{0, 67};
constexpr Point kPortraitFrameAt{0, 68};
constexpr Size kPortraitFrameSize{145, 145};
constexpr float kPortraitScale = 0.5f;
constexpr Point kBuyerNameAt{0, -17};
constexpr ui::TextStyle kBuyerNameStyle =
    ui::style(kTextFont, 23, colors::kWhite).shadowed(colors::kBlack, kShadowOffset);
constexpr Point kBuyerCoinAt{-50, 62};
constexpr Point kGoodsAt{-3, 25};
constexpr Point kCountAt{23, -19};
constexpr ui::TextStyle kCountStyle =
    ui::style(kBoldFont, 28, colors::kWhite).shadowed(colors::kBlack, kShadowOffset).anchored(anchor::kLeft);
constexpr float kLockedPlateScale = 0.7f;
constexpr float kLockedTextDrop = 5;
constexpr ui::TextStyle kLockedStyle = ui::style(kTextFont, 26, {110, 78, 30});
constexpr Point kAdvertMarkAt{-67, -70};
constexpr ui::TextStyle kMoneyStyle = ui::style(kTextFont, 28, colors::kWhite).shadowed(colors::kBlack, kShadowOffset);
constexpr float kMoneyWidth = 85;
constexpr Point kMoneyCoinAt{45, 0};
constexpr float kMoneyCoinScale = 0.6f;
constexpr float kMoneyLabelX = -15;

// Books the goods that the server has just sold to the player.
void buyFriendItemOkFun(const Event& event, Point from) {
    const MarketInfo* goods = MarketCounterCell::entryAt(event.valueOr(-1));
    if (!goods) return;
    // pay() takes a signed amount: a price of 36 is passed as -36 here, while collect() passes its
    // price unchanged to credit the seller.
    trade::pay(ItemId::kCoin, -goods->price, from);
    OperateDataController::getInstance()->playerIncreaseItem(goods->itemId, goods->count, from);
}

// One listener for the whole login books every purchase, whatever has become of its cell.
void bookPurchasesFrom(Point from) {
    Owner* login = OperateDataController::getInstance();
    // Each purchase replaces the listener of the one before. Without this, a second purchase would
    // leave two listeners, and one success event would charge the coins and add the goods twice.
    login->stopListening(events::kBuyGoodSuccess);
    login->listen(events::kBuyGoodSuccess, [from](const Event& event) { buyFriendItemOkFun(event, from); });
}
}  // namespace

bool MoneyDisplayMarketCell::init() {
    ui::addPicture(this, "ui_hd_2098.png");
    label_ = ui::addLabel(this, "", {}, kMoneyStyle);
    label_->setMaxWidth(kMoneyWidth);
    return true;
}

void MoneyDisplayMarketCell::setStat(Kind kind) {
    // The figure moves 15 to the left to make room for the coin at 45. Each call with Coins adds
    // another coin, so a tag is given its kind once.
    label_->setPositionX(kind == Kind::Coins ? kMoneyLabelX : 0);
    if (kind == Kind::Coins) ui::addPicture(this, "2020.png", kMoneyCoinAt, kMoneyCoinScale);
}

MarketInfo* MarketCounterCell::entryAt(int counterNumber) {
    // A slot may exist and still hold no record, so both the range and the slot are checked. The
    // pointer leads into the list itself: writes through it reach the player's state, and it must
    // not be used after the slot is reset.
    auto& counters = trade::player().marketList;
    const bool exists = counterNumber >= 0 && counterNumber < static_cast<int>(counters.size());
    return exists && counters[counterNumber] ? &*counters[counterNumber] : nullptr;
}

bool MarketCounterCell::init(TableView* table) {
    tableView = table;
    const Size backSize = picture("ui_hd_1088.png").size;
    Node* holder = ui::addNode(this, kHolderCorner + Point{backSize.width / 2, backSize.height / 2});
    back_ = ui::addPicture(holder, "ui_hd_1088.png", kBackAt);
    // What changes with the state hangs on its own node, so setStat() can clear it without
    // removing the back, which the touch node uses.
    content_ = ui::addNode(holder);
    touchNode_ = add(BaseTableViewNode::create());
    touchNode_->setAll(table, back_, holder, [this] { tapped(); });
    return true;
}

void MarketCounterCell::setAll(int counterNumber) {
    counterNumber_ = counterNumber;
    back_->setName(format("counter%d", counterNumber));
    const State shown = state();
    // A visitor can tap neither goods already sold nor an empty counter; on the player's own farm
    // an empty counter opens the put-on-sale panel.
    touchNode_->clickable = shown != State::Sold && (shown != State::Empty || trade::onOwnFarm());
    setStat(shown);
}

MarketCounterCell::State MarketCounterCell::state() const {
    const MarketInfo* goods = entryAt(counterNumber_);
    if (!goods) return State::Empty;
    // The two placeholders are records too, marked by a negative index, so they are told apart
    // before the buyer is looked at. With buyerId 0 the goods are still on sale; with 7, the owner
    // sees coins to collect and a visitor sees the goods as sold.
    if (goods->index == marketRules::kLockedShelf) return State::LockedShelf;
    if (goods->index == marketRules::kCounterForSale) return State::ForSale;
    if (goods->buyerId == 0) return State::OnSale;
    return trade::onOwnFarm() ? State::ToCollect : State::Sold;
}

void MarketCounterCell::setStat(State shown) {
    // Cells are bound to other counters as the table reuses them, and collect() redraws in place,
    // so the old content has to go first.
    content_->removeAllChildren();
    MarketInfo* goods = entryAt(counterNumber_);
    const PlayerDataManager& player = trade::player();
    switch (shown) {
        case State::OnSale: {
            // An end equal to the server time already counts as over. The zero is written into the
            // player's record, and the mark below needs a nonzero end.
            if (goods->advertEnd <= Tools::getServerTimer()) goods->advertEnd = 0;
            const ConfigFileModel* item = Tools::getItem(goods->itemId);
            // Unknown goods are never locked, which lets addOne() read the item's level without a
            // check. At level 12, goods of level 15 are locked.
            return addOne(*goods, false, goods->advertEnd != 0 && trade::onOwnFarm(),
                          item && player.level < item->level);
        }
        case State::Sold: return addOne(*goods, true, false, false);
        case State::ToCollect: return addBuyer(*goods);
        case State::Empty: ui::addText(content_, "ldle", kIdleAt, kIdleStyle); return;
        case State::LockedShelf: {
            const int friends = marketRules::friendsToUnlockShelf(player.marketCounterValue,
                                                                  static_cast<int>(player.friendList.size()));
            // Never fewer than one friend to add: a count of none or below would read wrong.
            ui::addLabel(content_, ui::text("add3friendstounlocktheshelf", std::max(friends, 1)), kUnlockAt,
                         kUnlockStyle);
            ui::addPicture(content_, "ui_hd_1069.png", kLockAt, kLockScale);
            return;
        }
        case State::ForSale:
            ui::addPicture(content_, "ui_hd_1070.png", kNewCounterAt);
            ui::addLabel(content_, std::to_string(marketRules::kCounterPrice), kNewCounterPriceAt,
                         kNewCounterPriceStyle);
            return;
    }
}

void MarketCounterCell::addOne(const MarketInfo& goods, bool sold, bool advertised, bool locked) {
    content_->add(SpriteGrey::create(ItemBase::pictureNameOf(goods.itemId)), kGoodsAt)->setDisabled(sold);
    ui::addLabel(content_, format("x%d", goods.count), kCountAt, kCountStyle);
    // A locked counter shows the level it needs in place of the price, and the return leaves out
    // the advert mark as well.
    if (locked) {
        ui::addPicture(content_, "90106.png", kPriceTagAt, kLockedPlateScale);
        ui::addLabel(content_, ui::text("unlockatlevel", Tools::getItem(goods.itemId)->level),
                     kPriceTagAt - Point{0, kLockedTextDrop}, kLockedStyle);
        return;
    }
    using enum MoneyDisplayMarketCell::Kind;
    sold ? addPriceTag(Words, ui::text("sold")) : addPriceTag(Coins, std::to_string(goods.price));
    if (advertised) ui::addPicture(content_, "90074.png", kAdvertMarkAt)->setZOrder(1);
}

void MarketCounterCell::addBuyer(const MarketInfo& goods) {
    NineSlice* frame = ui::addSlice(content_, "ui_hd_2012.png", kPortraitFrameSize, kPortraitFrameAt);
    frame->setAnchorPoint(anchor::kTop);
    frame->setScale(kPortraitScale);
    Sprite* portrait = ui::addPicture(content_, format("ui_hd_1043_%d.png", goods.buyerHead), kPortraitAt);
    portrait->setAnchorPoint(anchor::kTop);
    portrait->setScale(kPortraitScale);
    ui::addLabel(content_, goods.buyerName, kBuyerNameAt, kBuyerNameStyle);
    ui::addPicture(content_, "90107.png", kBuyerCoinAt);
    addPriceTag(MoneyDisplayMarketCell::Kind::Coins, std::to_string(goods.price));
}

void MarketCounterCell::addPriceTag(MoneyDisplayMarketCell::Kind kind, std::string_view text) {
    auto* tag = content_->add(MoneyDisplayMarketCell::create(), kPriceTagAt);
    tag->setStat(kind);
    tag->setText(text);
}

void MarketCounterCell::tapped() {
    auto* panels = PanelManager::getInstance();
    switch (state()) {
        case State::Empty:
            if (trade::onOwnFarm()) panels->openPanelbyEnum(PanelEnum::PutOnSale, counterNumber_);
            return;
        case State::OnSale:
            // OnSale and ToCollect come only from an existing record, so entryAt() is not null in
            // these two cases.
            if (!trade::onOwnFarm()) return buyGoods(*entryAt(counterNumber_));
            panels->openPanelbyEnum(PanelEnum::ChangeSale, counterNumber_);
            return;
        case State::ToCollect: return collect(entryAt(counterNumber_)->price);
        case State::LockedShelf: return customEvents().dispatch(events::kOpenFriendPanel);
        case State::ForSale:
            if (Tools::detecionDiamonds(marketRules::kCounterPrice)) trade::server().sendAddCounter();
            return;
        case State::Sold: return;
    }
}

void MarketCounterCell::buyGoods(const MarketInfo& goods) {
    const Point at = back_->getWorldPosition();
    if (Tools::buyItem(at, goods.itemId, goods.count, goods.price) != 0) return;
    // The listener is in place before the request goes out, so the answer cannot come too early.
    // The listener takes the coins, not this method.
    bookPurchasesFrom(at);
    trade::server().sendBuyFriendsGood(MapDataManager::getInstance()->ownerId, counterNumber_);
}

void MarketCounterCell::collect(int price) {
    trade::pay(ItemId::kCoin, price, back_->getWorldPosition());
    // Resetting the slot destroys the record, which is why the price comes in as a copy. The slot
    // itself stays, so setAll() then finds State::Empty and draws a free counter.
    trade::player().marketList[counterNumber_].reset();
    trade::server().sendCollectSale(counterNumber_);
    CommonTools::sendChengJiuEvent(AchievementId::MarketCoins, price);
    customEvents().dispatch(events::kIsShowTanHao);
    setAll(counterNumber_);
}
