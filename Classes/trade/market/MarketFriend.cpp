/*
 * Picks the two friends whose markets the signposts lead to, draws a signpost and travels to its
 * friend on a tap. choose() returns indexes into a sorted list and changes nothing. setAll() fills
 * one node with one friend and keeps the id that onClick() needs.
 */
#include "trade/market/MarketFriend.h"

#include "component/PanelManager.h"
#include "data/PlayerDataManager.h"
#include "hud/guide/NewbieGuideController.h"
#include "trade/common/TradeSupport.h"

namespace {
constexpr Point kPortraitAt{0, 13};
constexpr float kPortraitScale = 0.5f;
constexpr Point kRibbonAt{0, 60};
constexpr Color kCaptionColor{151, 220, 196};
constexpr Point kLevelAt{0, -35};
constexpr ui::TextStyle kLevelStyle = ui::style(kBoldFont, 16, kCaptionColor);
constexpr Point kNameAt{0, -55};
constexpr ui::TextStyle kNameStyle = ui::style(kTextFont, 16, kCaptionColor);
}  // namespace

std::pair<int, int> MarketFriend::choose(const std::vector<FriendData>& friends, int playerLevel, int visitedId) {
    const int count = static_cast<int>(friends.size());
    for (int i = 0; i < count; ++i) {
        // The indexes wrap round. Adding count before taking 1 away keeps the left one from going
        // negative: of 4 friends, a visit to number 0 gives 3 and 1.
        if (friends[i].friendId == visitedId) return {(i + count - 1) % count, (i + 1) % count};
    }
    for (int i = 0; i < count; ++i) {
        // With levels 30, 22, 18 and 10 and a player of level 20, this gives 2 and 3.
        if (friends[i].level <= playerLevel) return {i, (i + 1) % count};
    }
    return {0, 0};
}

void MarketFriend::setAll(const FriendData& data, Side side) {
    friendId_ = data.friendId;
    Sprite* back = ui::addPicture(this, "ui_hd_1089.png");
    back->setFlippedX(side == Side::Left);
    back->setName(side == Side::Left ? "previousFriend" : "nextFriend");
    ui::addPicture(this, format("ui_hd_1043_%d.png", data.headNumber), kPortraitAt, kPortraitScale);
    ui::addPicture(this, "ui_hd_2102.png", kRibbonAt)->setFlippedX(side == Side::Right);
    ui::addLabel(this, format("LV:%d", data.level), kLevelAt, kLevelStyle);
    ui::addLabel(this, data.friendName, kNameAt, kNameStyle);
    ui::onTap(back, [this] { onClick(); }, {.scale = 1.1f, .visual = this});
}

void MarketFriend::onClick() {
    if (!NewbieGuideController::getInstance()->mayClosePanel(GuideOperationCode::BuyFromFriend)) return;
    // The flag is set before the journey starts, so it is already there when the friend's farm has
    // loaded.
    PanelManager::getInstance()->openMarketAfterLoad = true;
    CommonTools::playSoundEffect("menu_ingame_pause_open.mp3");
    trade::player().gotoPlayerHome(friendId_);
}
