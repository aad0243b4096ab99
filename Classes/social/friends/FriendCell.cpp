/*
 * Fills one cell of the friends' strip from a FriendData record. initUI builds the parts empty,
 * and setFriendData then writes into them, so initUI has to run first. A tap on the head ends in
 * btnClick, which works from the id stored last.
 */
#include "social/friends/FriendCell.h"

#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"
#include "social/SocialUi.h"
#include "social/friends/SpriteNode.h"

namespace {
constexpr Size kFrameSize{145, 145};
constexpr float kHeadScale = 0.72f;
}  // namespace

void FriendCell::initUI() {
    content_ = ui::addNode(this, {58, 93});
    head_ = content_->add(SpriteNode::create(), {12, 5});
    head_->setScale(kHeadScale);
    head_->set9BackSp("ui_hd_2012.png", kFrameSize);
    name_ = ui::addLabel(content_, "", {12, -70}, ui::style(kTextFont, 16, {83, 80, 73}));
    level_ = social::addLevelBadge(content_, 0, {-33, 55}, kHeadScale);
    needsHelp_ = ui::addPicture(content_, "ui_hd_2085.png", {50, 40}, 0.7f);
    needsHelp_->setVisible(false);
}

// The table reuses cells, so each varying part is written on every call, even a help mark that is
// off; otherwise the previous friend's would stay.
void FriendCell::setFriendData(const FriendData& shown) {
    friendId_ = shown.friendId;
    Sprite* picture = head_->changeSprite(social::headPicture(leadingInt(shown.headText)));
    picture->setName(format("friend%d", friendId_));
    // changeSprite returns a new picture each time, so the name and the tap handler have to be put
    // on again.
    ui::onTap(picture, [this] { btnClick(); }, {.scale = 1.1f, .swallows = false});
    level_->setString(std::to_string(shown.level));
    needsHelp_->setVisible(shown.needHelp);
    name_->setString(shown.friendName.empty() ? ui::text("wanjiaid", friendId_) : shown.friendName);
    if (NewbieGuideController::getInstance()->isStep(GuideStep::FriendsBuyItem)) Tools::nodeTwinkleEffect(content_);
}

void FriendCell::btnClick() const {
    PlayerDataManager::getInstance()->gotoPlayerHome(friendId_);
    auto* guide = NewbieGuideController::getInstance();
    if (guide->isStep(GuideStep::FriendsBuyItem)) guide->playGotoFriends();
}
