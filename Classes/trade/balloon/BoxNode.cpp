/*
 * Draws a cargo box from its record in the player's data and turns touches into a thank-you to the
 * server or a selection event. The node keeps just its index and looks the record up afresh, so
 * whoever changes a record must call refresh() to show it. A box counts as complete when it has a
 * helper or has been thanked for.
 */
#include "trade/balloon/BoxNode.h"

#include "component/ItemBase.h"
#include "component/SpriteGrey.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "net/SocketSendController.h"
#include "trade/common/TradeSupport.h"

namespace {
constexpr float kItemScale = 0.5385f;
constexpr float kHeadScale = 0.3506f;
constexpr Point kHeadAt{0, -5};
constexpr float kHeadTurn = -5;
constexpr Point kCountAt{40, -37};
constexpr float kCountWidth = 50;
constexpr float kCountSize = 28;
constexpr Point kTouchCorner{-47, -37};  // lower left of the touch area, which is the box picture's size
constexpr float kPressScale = 0.8f;
constexpr float kPressSeconds = 0.1f;
constexpr int kPressTag = 0xB0;

// An open box that its owner filled gives 90097, one still waiting for a friend 90092, and one
// that a friend has filled 90093.
const char* pictureOf(const BoxInfo& box) {
    const bool filled = box.helperId != 0 || box.helpAsked == BoxNode::kThanked;
    if (box.helpAsked == BoxNode::kOpen) return filled ? "90097.png" : "90095.png";
    return filled ? "90093.png" : "90092.png";
}
}  // namespace

// Null for an index out of range and for an empty place in the list. Otherwise the pointer leads
// into the player's record, so a write through it changes the record itself.
BoxInfo* BoxNode::infoAt(int index) {
    auto& boxes = trade::player().fireBalloon.boxes;
    return index >= 0 && index < static_cast<int>(boxes.size()) && boxes[index] ? &*boxes[index] : nullptr;
}

bool BoxNode::init(int index) {
    index_ = index;
    picture_ = add(SpriteGrey::create("90095.png"));
    picture_->setName(format("box%d", index));
    contents_ = ui::addNode(this);
    auto* touch = addTouchListener();
    touch->swallows = true;
    touch->began = [this](const Touch& finger) { return pressed(finger.location); };
    touch->ended = [this](const Touch& finger) { released(finger.location); };
    touch->cancelled = [this](const Touch&) { bounce(); };
    refresh();
    return true;
}

bool BoxNode::isComplete() const {
    const BoxInfo* box = infoAt(index_);
    return box && (box->helperId != 0 || box->helpAsked == kThanked);
}

// On the own farm any incomplete box will do; on a friend's farm help must have been asked for.
bool BoxNode::canBeFilled() const {
    const BoxInfo* box = infoAt(index_);
    return box && !isComplete() && (trade::onOwnFarm() || box->helpAsked == kHelpAsked);
}

// isComplete() is false for a missing record, so it must stay ahead of the reads through box.
bool BoxNode::isToThank() const {
    const BoxInfo* box = infoAt(index_);
    return trade::onOwnFarm() && isComplete() && box->helpAsked == kHelpAsked &&
           box->helperId != trade::player().playerId;
}

void BoxNode::refresh() {
    contents_->removeAllChildren();
    const BoxInfo* box = infoAt(index_);
    setVisible(box != nullptr);
    if (!box) return;
    const bool grey = !trade::onOwnFarm() && box->helpAsked == kOpen;
    picture_->setPicture(pictureOf(*box));
    picture_->setDisabled(grey);
    if (isComplete()) {
        const bool byPlayer = box->helperId == trade::player().playerId;
        // A box filled without a request shows no head.
        if (box->helpAsked != kOpen) setHelpSprite(byPlayer ? trade::player().headInfo.headNumber : box->headNumber);
        return;
    }
    auto* item = contents_->add(SpriteGrey::create(ItemBase::pictureNameOf(box->itemId)), {0, 4});
    item->setScale(kItemScale);
    item->setDisabled(grey);
    if (box->helpAsked == kHelpAsked) ui::addPicture(contents_, "90091.png", {-42, 36});
    trade::addBadge(contents_, std::to_string(box->itemNum), kCountAt, kCountWidth, "90014_30.png", kCountSize);
}

void BoxNode::setHelpSprite(int headNumber) {
    Sprite* head = ui::addPicture(contents_, format("ui_hd_1043_%d.png", headNumber), kHeadAt, kHeadScale);
    head->setRotation(kHeadTurn);
}

// Scales the picture alone, while a press scales the whole node, so the two effects do not
// overwrite each other.
void BoxNode::pop() {
    picture_->setScale(0.1f);
    picture_->runAction(ui::bounce());
}

// The node's own scale counts: pressed to 0.8, a finger 40 left of the origin reads as 50 and
// falls outside the 47.
bool BoxNode::isInside(Point world) const {
    return Rect(kTouchCorner, picture_->getContentSize()).contains(convertToNodeSpace(world));
}

// A complete box takes no press unless it waits for its thanks; one that may not be touched takes none either.
bool BoxNode::pressed(Point world) {
    if (!isShown() || !isInside(world) || !(canBeFilled() || isToThank())) return false;
    // Press and bounce share one tag, so a new one replaces the other instead of running against
    // it.
    stopActionByTag(kPressTag);
    runAction(act::scaleTo(kPressSeconds, kPressScale), kPressTag);
    return true;
}

// Thanking the friend who filled the box is the one release without a bounce.
void BoxNode::released(Point world) {
    const bool inside = isInside(world);
    if (inside && isToThank()) {
        trade::server().sendThankFriendHelp(HelpKind::BalloonBox, index_, 0);
        // Set at once, without an answer, so isToThank() turns false and a second press sends
        // nothing.
        infoAt(index_)->helpAsked = kThanked;
        return;
    }
    bounce();
    if (inside) customEvents().dispatch(events::kBalloonSelectBox, index_);
}

void BoxNode::bounce() {
    stopActionByTag(kPressTag);
    runAction(ui::bounce(), kPressTag);
}
