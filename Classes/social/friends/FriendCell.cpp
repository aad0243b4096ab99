#include "social/friends/FriendCell.h"

#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"
#include "social/SocialUi.h"

namespace {
constexpr Size kFrameSize{145, 145};
constexpr float kHeadScale = 0.72f;
}  // namespace

void FriendCell::initUI() {
    content_ = ui::addNode(this, {58, 93});
    Node* holder = ui::addNode(content_, {12, 5});
    holder->setScale(kHeadScale);
    ui::addSlice(holder, "ui_hd_2012.png", kFrameSize);
    head_ = holder->add(Sprite::create());
    ui::onTap(head_, [this] { btnClick(); }, {.scale = 1.1f, .swallows = false});
    name_ = ui::addLabel(content_, "", {12, -66}, {.size = 16, .color = {83, 80, 73}, .maxWidth = 112});
    level_ = social::addLevelBadge(content_, 0, {-33, 55}, kHeadScale);
    needsHelp_ = ui::addPicture(content_, "ui_hd_2085.png", {50, 40}, 0.7f);
    if (NewbieGuideController::getInstance()->isStep(GuideStep::FriendsBuyItem)) Tools::nodeTwinkleEffect(content_);
}

void FriendCell::setFriendData(const FriendData& shown) {
    friendId_ = shown.friendId;
    head_->setPicture(social::headPicture(leadingInt(shown.headText)));
    head_->setName(format("friend%d", friendId_));
    level_->setString(std::to_string(shown.level));
    needsHelp_->setVisible(shown.needHelp);
    name_->setString(shown.friendName.empty() ? ui::text("wanjiaid", friendId_) : shown.friendName);
}

void FriendCell::btnClick() const {
    PlayerDataManager::getInstance()->gotoPlayerHome(friendId_);
    NewbieGuideController::getInstance()->playGotoFriends();
}
