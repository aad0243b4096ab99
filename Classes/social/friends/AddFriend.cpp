/*
 * Shows the owner of the visited farm and lets the player start or end a friendship. init builds
 * the parts that stay; refresh has to run for each farm to fill in name, decoration value, head
 * and heart from the shared player data. The decoration value also follows its own change event
 * between refreshes.
 */
#include "social/friends/AddFriend.h"

#include "component/Button1.h"
#include "data/GameEvents.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "hud/guide/NewbieGuideController.h"
#include "net/SocketSendController.h"
#include "social/SocialUi.h"
#include "social/achievements/Command.h"
#include "social/profile/FriendHeadPortrait.h"

namespace {
constexpr int kHeadTag = 110;
constexpr Color kTextColor{92, 73, 50};

// Tells the server when the level or the head of a friend has changed since the list came.
void bringUpToDate(FriendData& known, const OtherPlayerData& owner) {
    // known refers to the entry in the player's own list, so the assignments below also stop the
    // next refresh from sending the same change again.
    if (known.level == owner.level && known.headNumber == owner.headNumber) return;
    SocketSendController::getInstance()->sendRefreshFriend(known.friendId, owner.headNumber, owner.level, owner.name);
    known.level = owner.level;
    known.friendName = owner.name;
    known.headText = std::to_string(owner.headNumber);
    known.headNumber = owner.headNumber;
}
}  // namespace

bool AddFriend::init() {
    // Subtracting half the visible width measures the 255 points from the left edge on any screen
    // width, with this node in the middle.
    Node* holder = ui::addNode(this, {255 - visibleSize().width / 2, 0});
    ui::addPicture(holder, "ui_hd_2107.png", {0, 38});
    name_ = ui::addLabel(holder, "", {-30, 38}, ui::style(kTextFont, 24, kTextColor));
    ui::addPicture(holder, "ui_hd_2106.png", {-37, -22});
    ui::addPicture(holder, "ui_hd_2116_1.png", {-103, -22});
    decoration_ = ui::addLabel(holder, "0", {-67, -20}, ui::style(kBoldFont, 22, kTextColor).anchored(anchor::kLeft));
    heart_ = ui::addButton(holder, "ui_hd_2116_5.png", {104, 38}, [this] { xinClick(); });
    listen(events::kDecorationChange, [this] { decorationChange(); });
    return true;
}

void AddFriend::refresh() {
    auto* player = PlayerDataManager::getInstance();
    name_->setString(player->otherPlayer.name);
    decorationChange();
    addHeadButton();

    const int ownerId = MapDataManager::getInstance()->ownerId;
    // Set on each refresh in both directions, because the same bar serves the next farm and the
    // heart must return after the guide farm.
    heart_->setVisible(ownerId != social::kGuideFarmId);
    heart_->setEnabled(ownerId != social::kGuideFarmId);
    // Leaves before the friend lookup; isFriend_ keeps its old value, but the heart that uses it
    // is hidden and disabled.
    if (ownerId == social::kGuideFarmId) return;
    const auto known = std::ranges::find(player->friendList, ownerId, &FriendData::friendId);
    if (known != player->friendList.end()) bringUpToDate(*known, player->otherPlayer);
    setIsFriend(known != player->friendList.end());
}

void AddFriend::addHeadButton() {
    const OtherPlayerData& owner = PlayerDataManager::getInstance()->otherPlayer;
    // The head, with its picture and level, is rebuilt on each refresh. Without this the new
    // button would be laid over the old one; on the first call there is none to remove.
    removeChildByTag(kHeadTag);
    Button1* head =
        ui::addGreyButton(this, "ui_hd_2110.png", {66 - visibleSize().width / 2, 10}, [this] { headInfo(); });
    head->setTag(kHeadTag);
    head->setName("owner_head");
    ui::addPicture(head, social::headPicture(owner.headNumber), {-5, -5}, 0.6f);
    ui::addPicture(head, "ui_hd_2115.png", {32, 38})->setZOrder(10);
    ui::addLabel(head, std::to_string(owner.level), {18, 38},
                 ui::style(kBoldFont, 20, colors::kWhite).outlined(colors::kBlack, 1).anchored(anchor::kLeft), 11);
}

void AddFriend::setIsFriend(bool isFriend) {
    // The flag and the picture are changed only here, so that the heart shows what the next tap
    // will act on.
    isFriend_ = isFriend;
    CommonTools::setButtonStat(heart_, isFriend ? "ui_hd_2116_6.png" : "ui_hd_2116_5.png");
}

// Xin: the heart.
void AddFriend::xinClick() {
    // Only adding is subject to the limit; ending a friendship is always let through.
    if (!isFriend_ && !PlayerDataManager::getInstance()->command.canAddFriend()) return;
    // The message carries the owner's id but not the wanted state. The heart flips at once,
    // without waiting for an answer.
    SocketSendController::getInstance()->sendToggleFriend(MapDataManager::getInstance()->ownerId);
    setIsFriend(!isFriend_);
}

void AddFriend::headInfo() {
    // The guide may forbid the tap, in which case no panel opens.
    if (NewbieGuideController::getInstance()->newbieGUideLegalOperationUI(GuideHudCode::HeadPortrait)) {
        FriendHeadPortrait::create()->openPanel();
    }
}

void AddFriend::decorationChange() {
    decoration_->setString(std::to_string(PlayerDataManager::getInstance()->decorationValue));
}
