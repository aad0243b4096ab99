/*
 * Shows the counters of the farm on screen as a sideways scrolling row, with signposts to two
 * friends below. The panel is its own table's data source: it reports one cell per slot of the
 * player's market list and binds reused cells to their index. The refresh events reload the row
 * through updateMarketTableView(), while the signposts are chosen once, when the panel is built.
 */
#include "trade/market/MarketPanel.h"

#include "data/FeatureLevels.h"
#include "data/GameEvents.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"
#include "trade/common/TradeSupport.h"
#include "trade/market/MarketCounterCell.h"
#include "trade/market/MarketFriend.h"
#include "trade/market/MarketRules.h"

namespace {
constexpr Size kTableSize{751, 320};
constexpr Point kTableAt{-375, -161};
// The table shows about three and a third counters at a time (751 / 224).
constexpr float kCounterWidth = 224;
constexpr Point kCloseAt{419, 161};
constexpr Point kRightFriendAt{270, -230};
constexpr Point kTitleAt{0, 144};
constexpr ui::TextStyle kTitleStyle = ui::style(kTextFont, 30, {83, 71, 68});
constexpr ui::TextStyle kSlogan = ui::style(kTextFont, 20, {83, 80, 73});

// A picture and its mirror image on the other side of the middle.
void addPair(Node* parent, std::string_view pictureName, Point at) {
    ui::addPicture(parent, pictureName, at);
    trade::addMirrored(parent, pictureName, {-at.x, at.y});
}
}  // namespace

bool MarketPanel::init() {
    PlayerDataManager& player = trade::player();
    // MarketStorPanel remembers its tab here, so each newly opened market starts again from tab 0.
    player.marketSaleTab = 0;
    if (player.adCoolDown <= Tools::getServerTimer()) player.adCoolDown = 0;
    // The backdrop lies under the counters: its board swallows the touches that reach it, and the counters take theirs.
    initBack();
    table_ = add(TableView::create(this, kTableSize), kTableAt);
    table_->setDirection(ScrollView::Direction::Horizontal);
    table_->reloadData();
    addTitle();
    addFriendButtons();
    listen(events::kMarketRefresh, [this] { eventFun(); });
    listen(events::kAddMarketCell, [this] { AddCell(); });
    NewbieGuideController::getInstance()->playOpenFriendsMarket();
    NewbieGuideController::getInstance()->playOpenMarketPanel();
    return true;
}

void MarketPanel::closePanel() {
    NewbieGuideController::getInstance()->playCloseMarketPanel();
    Panel::closePanel();
}

void MarketPanel::initBack() {
    CommonTools::zheDang(ui::addSlice(this, "ui_hd_1091.png", {797, 325}, {0, -88}));
    addPair(this, "ui_hd_2101.png", {360, -201});
    addPair(this, "ui_hd_1090.png", {-400, -60});
    CommonTools::zheDang(ui::addPicture(this, "ui_hd_1087.png", {0, 206}));
    addPair(this, "ui_hd_1086.png", {-111, 160});
    addPair(this, "ui_hd_2100.png", {200, -215});
    ui::addPicture(this, "ui_hd_2103.png", {-120, -200});
    ui::addText(this, "pemrahuayu", {5, -185}, kSlogan);
    ui::addText(this, "pemrahuayu1", {0, -215}, kSlogan);
}

void MarketPanel::addTitle() {
    addCloseButton(kCloseAt);
    const PlayerDataManager& player = trade::player();
    const std::string& owner = trade::onOwnFarm() ? player.playerName : player.otherPlayer.name;
    ui::addLabel(this, ui::text("whoseshop", owner), kTitleAt, kTitleStyle);
}

void MarketPanel::addFriendButtons() {
    PlayerDataManager& player = trade::player();
    // The filtered list is kept in the player's state, so it is emptied first; otherwise every
    // opening would add the same friends again.
    auto& friends = player.marketFriendList;
    friends.clear();
    std::ranges::copy_if(player.friendList, std::back_inserter(friends),
                         [](const FriendData& data) { return data.level >= FeatureLevel::kMarket; });
    // Highest level first, as choose() expects; friends of equal level keep their order from
    // friendList.
    std::ranges::stable_sort(friends, std::greater{}, &FriendData::level);
    const auto [left, right] = MarketFriend::choose(friends, player.level, MapDataManager::getInstance()->ownerId);
    setGotoFriendHome(left, right);
}

void MarketPanel::setGotoFriendHome(int left, int right) {
    const auto& friends = trade::player().marketFriendList;
    // The cast turns a negative index into a huge one, so a single comparison covers both ends.
    // With no friends, choose() gives 0 and 0, and no signpost is shown.
    if (static_cast<size_t>(left) >= friends.size() || static_cast<size_t>(right) >= friends.size()) return;
    add(MarketFriend::create(), {-kRightFriendAt.x, kRightFriendAt.y})->setAll(friends[left], MarketFriend::Side::Left);
    add(MarketFriend::create(), kRightFriendAt)->setAll(friends[right], MarketFriend::Side::Right);
}

// Keeps the scroll position, so the row does not jump back to its start when goods change.
void MarketPanel::updateMarketTableView() { table_->reloadKeepingOffset(); }

// Empty slots count too: an empty counter is drawn and, on the player's own farm, can be tapped.
int MarketPanel::numberOfCells(TableView*) { return static_cast<int>(trade::player().marketList.size()); }

Size MarketPanel::cellSizeAt(TableView*, int) { return {kCounterWidth, kTableSize.height}; }

TableCell* MarketPanel::cellAt(TableView* table, int index) {
    auto* cell = static_cast<MarketCounterCell*>(table->dequeueCell());
    if (!cell) cell = MarketCounterCell::create(table);
    cell->setAll(index);
    return cell;
}
