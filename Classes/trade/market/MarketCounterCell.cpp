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
constexpr float kPortraitSize = 66;

// Books the goods that the server has just sold to the player.
void buyFriendItemOkFun(const Event& event, Point from) {
    const MarketInfo* goods = MarketCounterCell::entryAt(event.valueOr(-1));
    if (!goods) return;
    trade::pay(ItemId::kCoin, -goods->price, from);
    OperateDataController::getInstance()->playerIncreaseItem(goods->itemId, goods->count, from);
}

// One listener for the whole login books every purchase, whatever has become of its cell.
void bookPurchasesFrom(Point from) {
    Owner* login = OperateDataController::getInstance();
    login->stopListening(events::kBuyGoodSuccess);
    login->listen(events::kBuyGoodSuccess, [from](const Event& event) { buyFriendItemOkFun(event, from); });
}
}  // namespace

bool MoneyDisplayMarketCell::init() {
    ui::addPicture(this, "ui_hd_2098.png");
    label_ = ui::addLabel(this, "", {}, ui::bold(26));
    label_->setMaxWidth(85);
    return true;
}

void MoneyDisplayMarketCell::setStat(Kind kind) {
    label_->setPositionX(kind == Kind::Coins ? -15 : 0);
    if (kind == Kind::Coins) ui::addPicture(this, "2020.png", {45, 0}, 0.45f);
}

MarketInfo* MarketCounterCell::entryAt(int counterNumber) {
    auto& counters = trade::player().marketList;
    const bool exists = counterNumber >= 0 && counterNumber < static_cast<int>(counters.size());
    return exists && counters[counterNumber] ? &*counters[counterNumber] : nullptr;
}

bool MarketCounterCell::init(TableView* table) {
    tableView = table;
    Node* holder = ui::addNode(this, {112, 150});
    back_ = ui::addPicture(holder, "ui_hd_1088.png", {0, 10});
    content_ = ui::addNode(holder);
    touchNode_ = add(BaseTableViewNode::create());
    touchNode_->setAll(table, back_, holder, [this] { tapped(); });
    return true;
}

void MarketCounterCell::setAll(int counterNumber) {
    counterNumber_ = counterNumber;
    back_->setName(format("counter%d", counterNumber));
    const State shown = state();
    touchNode_->clickable = shown != State::Sold && (shown != State::Empty || trade::onOwnFarm());
    setStat(shown);
}

MarketCounterCell::State MarketCounterCell::state() const {
    const MarketInfo* goods = entryAt(counterNumber_);
    if (!goods) return State::Empty;
    if (goods->index == marketRules::kLockedShelf) return State::LockedShelf;
    if (goods->index == marketRules::kCounterForSale) return State::ForSale;
    if (goods->buyerId == 0) return State::OnSale;
    return trade::onOwnFarm() ? State::ToCollect : State::Sold;
}

void MarketCounterCell::setStat(State shown) {
    content_->removeAllChildren();
    MarketInfo* goods = entryAt(counterNumber_);
    const PlayerDataManager& player = trade::player();
    switch (shown) {
        case State::OnSale: {
            if (goods->advertEnd <= Tools::getServerTimer()) goods->advertEnd = 0;
            const ConfigFileModel* item = Tools::getItem(goods->itemId);
            return addOne(*goods, false, goods->advertEnd != 0 && trade::onOwnFarm(),
                          item && player.level < item->level);
        }
        case State::Sold: return addOne(*goods, true, false, false);
        case State::ToCollect: return addBuyer(*goods);
        case State::Empty:
            ui::addText(content_, trade::onOwnFarm() ? "ldle" : "emptyCounter", {0, 10}, ui::bold(28));
            return;
        case State::LockedShelf: {
            const int friends = marketRules::friendsToUnlockShelf(player.marketCounterValue,
                                                                  static_cast<int>(player.friendList.size()));
            ui::addPicture(content_, "ui_hd_1069.png", {0, 42}, 0.7f);
            ui::addLabel(content_, ui::text("add3friendstounlocktheshelf", std::max(friends, 1)), {0, -20},
                         ui::bold(18));
            return;
        }
        case State::ForSale:
            ui::addPicture(content_, "ui_hd_1070.png", {0, 18});
            ui::addLabel(content_, std::to_string(marketRules::kCounterPrice), {-14, -4}, ui::bold(24));
            return;
    }
}

void MarketCounterCell::addOne(const MarketInfo& goods, bool sold, bool advertised, bool locked) {
    content_->add(SpriteGrey::create(ItemBase::pictureNameOf(goods.itemId)), {-3, 25})->setDisabled(sold);
    ui::addLabel(content_, format("x%d", goods.count), {23, -19}, ui::bold(28, anchor::kLeft));
    if (locked) {
        ui::addPicture(content_, "90106.png", kPriceTagAt, 0.7f);
        ui::addLabel(content_, ui::text("unlockatlevel", Tools::getItem(goods.itemId)->level), kPriceTagAt,
                     {.size = 22, .color = {110, 78, 30}, .font = kBoldFont});
        return;
    }
    using enum MoneyDisplayMarketCell::Kind;
    sold ? addPriceTag(Words, ui::text("sold")) : addPriceTag(Coins, std::to_string(goods.price));
    if (advertised) ui::addPicture(content_, "90074.png", {-67, -70});
}

void MarketCounterCell::addBuyer(const MarketInfo& goods) {
    ui::addSlice(content_, "ui_hd_2012.png", {145, 145}, {0, 36})->setScale(0.5f);
    Sprite* portrait = ui::addPicture(content_, format("ui_hd_1043_%d.png", goods.buyerHead), {0, 36});
    CommonTools::setSpriteMinSize(portrait, {kPortraitSize, kPortraitSize});
    ui::addLabel(content_, goods.buyerName, {0, -19}, ui::bold(23))->setMaxWidth(140);
    ui::addPicture(content_, "90107.png", {-50, 62});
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
    bookPurchasesFrom(at);
    trade::server().sendBuyFriendsGood(MapDataManager::getInstance()->ownerId, counterNumber_);
}

void MarketCounterCell::collect(int price) {
    trade::pay(ItemId::kCoin, price, back_->getWorldPosition());
    trade::player().marketList[counterNumber_].reset();
    trade::server().sendCollectSale(counterNumber_);
    CommonTools::sendChengJiuEvent(AchievementId::MarketCoins, price);
    customEvents().dispatch(events::kIsShowTanHao);
    setAll(counterNumber_);
}
