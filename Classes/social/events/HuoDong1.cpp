/*
 * Shows the player's own part in the current event and, for hand-in events, takes items for it.
 * init picks a plain notice for the types from GuestCoins to LastMultiplier, or a progress view
 * for the lower ones. In a hand-in event a tap on the crate lists the items, a drop chooses one,
 * the stepper changes its count, and completeClick sends it, raises ownCount and redraws the
 * progress. Event data is shared and read through current(); the item in the crate lives in this
 * node's fields until removeItems clears them.
 */
#include "social/events/HuoDong1.h"

#include "component/AddAndSumButton.h"
#include "component/BackLabel.h"
#include "component/Button1.h"
#include "component/ItemBase.h"
#include "component/ItemTips.h"
#include "component/ItemTipsNode.h"
#include "component/JiangLiNode.h"
#include "component/JinDuTiao.h"
#include "component/SpriteGrey.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "net/SocketSendController.h"
#include "social/SocialUi.h"
#include "social/events/ActivityData.h"
#include "social/events/DoubleDan.h"
#include "social/events/DoubleLabelNode.h"

namespace {
// A bar of 580 points centred on x = 60, where showProgress puts it, runs from -230 to 350.
// Rewards and the count marker are placed from these two values, so they must change together with
// the bar.
constexpr int kBarLeft = -230;
constexpr int kBarLength = 580;
// x = 350 is -230 + 580, the bar's right end, so a count beyond the goal leaves the marker there.
constexpr Point kNumberPastGoal{350, 68};
constexpr int kStageRowZ = 1;
constexpr float kTimeLeftTick = 0.5f;
constexpr Point kBoxAt{220, -90};
// onClick lists at most as many items as there are places here, even if the event names more.
constexpr Point kIconHomes[] = {{140, 57}, {220, 77}, {300, 57}, {180, 7}, {260, 7}};
constexpr int kButtonZ = 2;
constexpr int kBoxZ = 5;
constexpr int kListZ = 10;
constexpr int kStepperZ = 15;
constexpr float kListedScale = 0.5f;
constexpr float kHeldScale = 1.1f;
constexpr DoubleDan::Emblem kEmblem{
    .backAt = {-280, 98}, .pictureAt = {-280, 95}, .backZ = 2, .pictureZ = 3, .frameZ = 10, .anyGoods = true};

ActivityData& current() { return PlayerDataManager::getInstance()->activity; }

// A stage's place along the bar, in whole points.
float xOfThreshold(int threshold) {
    // With a goal of 200, a threshold of 50 gives 0.25 * 580 = 145 and so x = -85. The cast keeps
    // the fraction; in whole numbers 50 / 200 would be 0. Without a goal every stage falls on the
    // left end.
    const int goal = current().goal();
    return goal > 0 ? std::trunc(static_cast<float>(threshold) / goal * kBarLength) + kBarLeft : kBarLeft;
}

std::string rewardPicture(int itemId) {
    // Tested first because this picture is not named after an id. Otherwise 1234 gives c1234.png
    // for a decoration and 1234.png for anything else.
    if (itemId == ItemId::kLovePoints) return "ui_niudan_friend.png";
    return format(ModelId::isDecoration(itemId) ? "c%d.png" : "%d.png", itemId);
}

constexpr ui::TextStyle plain(float size, Color color) { return ui::style(kTextFont, size, color); }
// The box's description has no colour of its own: it takes the one of the text block, on the same picture.
constexpr Color kBoxText{132, 105, 32};
constexpr float kTextWidth = 297;
}  // namespace

bool HuoDong1::init() {
    // The ranges depend on the order of the type values, and only the lower one is checked against
    // the activity time. A type that fits neither branch leaves the tab empty, yet init still
    // succeeds.
    const int type = current().type;
    if (type >= ActivityType::GuestCoins && type <= ActivityType::LastMultiplier) {
        initDoubleUi();
    } else if (type >= 0 && type < ActivityType::GuestCoins && CommonTools::inActivityTime()) {
        initActivityUi();
    }
    return true;
}

void HuoDong1::initDoubleUi() {
    // The last digit of the type picks text and picture: 3 gives helpchuan3 and, as 3 + 9,
    // ui_hd_12.png.
    const int variant = current().type % 10;
    Node* box = ui::addSlice(this, "ui_hd_1.png", {358, 394}, {-168, -38});
    box->setZOrder(2);
    ui::addLabel(box, current().description, {38, 308},
                 plain(16, kBoxText).anchored(anchor::kTopLeft).wrapped(kTextWidth));
    ui::addLabel(box, ui::text(format("helpchuan%d", variant)), {185, 368}, plain(28, CommonTools::getColor(6)));
    ui::addPicture(box, "ui_hd_8.png", {228, 47});
    addTimeLeft({90, 154}, {160, 154}, {268, 154});
    ui::addPicture(this, format("ui_hd_%d.png", variant + 9), {198, -61})->setZOrder(2);
    ui::addPicture(this, "ui_hd_3.png", {272, 73})->setZOrder(3);
}

void HuoDong1::initActivityUi() {
    const int type = current().type;
    addTimeLeft({120, 30}, {190, 30}, {298, 30});
    // showProgress empties this node on each call, so nothing lasting may hang under it.
    progress_ = ui::addNode(this);
    showProgress();
    DoubleDan::addEmblem(this, current(), kEmblem);
    if (type > ActivityType::BalloonBoxes) return;

    textLabel(current().description, 0);
    if (type != ActivityType::HandIn) {
        ui::addPicture(this, type == ActivityType::Orders ? "ui_hd_31.png" : "ui_hd_1032.png", {190, -113})
            ->setZOrder(2);
        return;
    }
    addHandIn();
}

// Makes the controls whose callbacks lead to the hand-in methods. For other event types box_,
// filledBox_ and stepper_ stay null, so those methods must be reached only through these controls.
void HuoDong1::addHandIn() {
    ui::addPicture(this, "ui_hd_19.png", {220, -154});
    ui::addButton(
        this, "ui_hd_16.png", {215, -190}, [this] { completeClick(); }, kButtonZ);
    box_ = ui::addPicture(this, "ui_hd_18_1.png", kBoxAt, 1, kBoxZ);
    box_->setName("hand_in_box");
    ui::onTap(box_, [this] { onClick(); }, {.scale = kHeldScale});
    filledBox_ = ui::addPicture(this, "ui_hd_18_2.png", kBoxAt, 1, kBoxZ);
    filledBox_->setVisible(false);

    stepper_ = add(AddAndSumButton::create(), {94, -91}, kStepperZ);
    stepper_->setButton("ui_hd_15.png", 1, "ui_hd_14.png", 2, 251, 0);
    stepper_->setIntervalRate(1);
    stepper_->setIntervalChange(true);
    stepper_->callback = [this] { setNumberLabel(); };
}

void HuoDong1::addTimeLeft(Point clockAt, Point captionAt, Point countAt) {
    const Color color = CommonTools::getColor(4);
    ui::addText(this, "retime", captionAt, plain(20, color));
    ui::addPicture(this, "ui_hd_2.png", clockAt);
    DoubleDan::addCountdown(this, countAt, 20, color, kTimeLeftTick);
}

void HuoDong1::textLabel(const std::string& text, int number) {
    Node* box = ui::addSlice(this, "ui_hd_1.png", {357, 226}, {-165, -115});
    ui::addLabel(box, text, {32, 173}, plain(18, kBoxText).anchored(anchor::kTopLeft).wrapped(kTextWidth));
    ui::addLabel(box, ui::text(format("helpchuan%d", number)), {180, 202}, plain(23, {255, 243, 213}));
}

void HuoDong1::initData() {
    goal_ = current().goal();
    nextThreshold_ = current().nextThreshold();
}

void HuoDong1::showProgress() {
    const ActivityData& event = current();
    // completeClick has changed ownCount by the time it calls this, so values copied earlier may
    // be out of date.
    initData();
    const int goal = goal_;
    progress_->removeAllChildren();
    JinDuTiao* bar = progress_->add(JinDuTiao::create(), {60, 100});
    bar->setBackSprite("ui_hd_5.png", {598, 39});
    bar->setProgressSprite("ui_hd_1077_1.png");
    bar->progressTimer->setPositionX(bar->progressTimer->getPositionX() + 3);
    bar->setProgressTimer(goal > 0 ? static_cast<float>(event.ownCount * 100 / goal) : 0);
    // The row and the number hang under this node, not under progress_, so removeAllChildren
    // misses them and each is taken off before its successor is made. Both are null on the first
    // call.
    if (stageRow_) stageRow_->removeFromParent();
    stageRow_ = ui::addNode(this, {}, kStageRowZ);
    setItemList(stageRow_);

    // 50 of 200 gives 50 * 580 / 200 - 230 = -85, the same x that xOfThreshold gives a stage at
    // 50, so the marker meets a stage just as it is reached.
    const Point at =
        event.ownCount > goal
            ? kNumberPastGoal
            : Point{goal > 0 ? static_cast<float>(event.ownCount * kBarLength / goal + kBarLeft) : kBarLeft, 68};
    if (number_) number_->removeFromParent();
    number_ = add(DoubleLabelNode::create(), at, 5);
    number_->setBackSp("ui_hd_17.png");
    number_->setNum(event.ownCount, nextThreshold_);
}

// The stages reached and the next one show their rewards; those after them are locked.
void HuoDong1::setItemList(Node* row) {
    const ActivityData& event = current();
    int reached = 0;
    for (int i = 0; i < std::ssize(event.stages); ++i) {
        const ActivityStage& stage = event.stages[i];
        const float x = xOfThreshold(stage.threshold);
        // Relies on thresholds rising with the index. For 10, 50 and 100 and a count of 20,
        // reached stays 1 after the first stage: stages 0 and 1 show rewards, while stage 2 is
        // locked because 1 < 2.
        reached += event.ownCount >= stage.threshold;
        if (reached < i) {
            ui::addPicture(row, "ui_hd_13.png", {x, 142});
        } else {
            // A button sets its own scale as it is pressed, so a holder makes it small.
            Node* holder = ui::addNode(row, {x, 145});
            holder->setScale(0.5f);
            Button1* reward = ui::addGreyButton(holder, rewardPicture(stage.itemId), {}, {});
            reward->clickCallback = [this, i](Button1* button) { giveGoods(i, button); };
            reward->setName(format("stage%d", i));
            reward->setEnabled(event.canClaimStage(i));
        }
        if (i != 0) continue;
        ItemTipsNode* hint = row->add(ItemTipsNode::create(), {x, 52}, 4);
        hint->setSprite("ui_hd_2137.png");
        hint->setTipsContent(ui::text("kaiquanqiuhuodon"), ui::text("kaiquanqiu"));
        hint->setTipsPosition(x + visibleSize().width / 2, visibleSize().height / 2 + 142);
    }
}

// Checks the claim again at the tap, since the button's state dates from the last redraw. The
// claim is recorded and the button disabled at once, without waiting for an answer to the message.
void HuoDong1::giveGoods(int stageIndex, Button1* button) {
    ActivityData& event = current();
    if (!event.canClaimStage(stageIndex)) return;
    JiangLiNode::create()->setId(event.stages[stageIndex].itemId, event.stages[stageIndex].count);
    button->setEnabled(false);
    event.claimedStages.push_back(stageIndex);
    SocketSendController::getInstance()->sendClaimEventStage(stageIndex);
}

// A second tap while the list is open would only lay a second list over it.
void HuoDong1::onClick() {
    // backdrop_ stays set until completeClick, even while drop has hidden it, so the list cannot
    // be opened again with an item in the crate.
    if (touched_ || backdrop_) return;
    backdrop_ = ui::addPicture(this, "ui_hd_18_3.png", {221, 37}, 1, kListZ);
    const std::vector<int>& itemIds = current().itemIds;
    for (size_t i = 0; i < std::min(itemIds.size(), std::size(kIconHomes)); ++i) addIcon(itemIds[i], kIconHomes[i]);
}

void HuoDong1::addIcon(int itemId, Point home) {
    ItemBase* icon = add(ItemBase::create(itemId), home, kListZ);
    icons_.push_back(icon);
    icon->getPicture()->setName(format("hand_in_%d", itemId));
    icon->openDisabledTips();
    icon->setTipsStyle(TipsStyle::Plain);
    icon->setBaseScale(kListedScale);
    BackLabel* badge = icon->add(BackLabel::create(), {0, 90});
    badge->setTag(100);
    badge->setAll(80, "90014_30.png", 28);
    badge->label->setString(std::to_string(Tools::getItemNumById(itemId)));

    // The icon's own press shows its tip while it is dragged.
    const auto goHome = [icon, home](const Touch&) {
        ItemTips::getInstance()->close();
        icon->setPosition(home);
        icon->setScale(kListedScale);
    };
    TouchListener* drag = icon->addTouchListener();
    drag->swallows = true;
    drag->began = [this, icon](const Touch& touch) {
        // Icons hidden by drop are still in the tree with their listeners; isShown keeps them from
        // taking the touch.
        if (!icon->isShown() || !CommonTools::testRect(touch, icon->getPicture())) return false;
        touched_ = true;
        if (icon->showsTips) ItemTips::getInstance()->showTips(icon);
        icon->setScale(kHeldScale);
        return true;
    };
    drag->moved = [this, icon](const Touch& touch) {
        // badge_ is set once an item is in the crate. From then on a press still shows the tip,
        // but the icon no longer follows the finger.
        if (!badge_) icon->setPosition(convertToNodeSpace(touch.location));
        icon->setScale(kHeldScale);
        icon->upDataTipsPoint();
    };
    drag->cancelled = goHome;
    // Captures by value, because the listener runs after addIcon's locals are gone.
    drag->ended = [=, this](const Touch& touch) {
        ItemTips::getInstance()->close();
        icon->setScale(1);
        box_->setScale(kHeldScale);
        // The pictures have to overlap; where the finger is does not matter. An icon already in
        // the crate overlaps it too, so letting go of it calls drop again.
        if (!icon->getPicture()->getWorldBox().intersects(box_->getWorldBox())) return goHome(touch);
        drop(icon, badge, itemId);
    };
}

void HuoDong1::drop(Node* icon, BackLabel* badge, int itemId) {
    if (backdrop_) backdrop_->setVisible(false);
    icon->setPosition(kBoxAt);
    itemId_ = itemId;
    badge_ = badge;
    // Only the first drop since the last completeClick sets the count: a stock of 9 offers 4, 1
    // offers 1 and 0 offers 0. Repeated drops keep what the stepper has made of it.
    if (std::exchange(firstDrop_, false)) {
        const int stock = Tools::getItemNumById(itemId);
        count_ = stock > 1 ? stock / 2 : stock;
        badge_->label->setString(std::to_string(count_));
    }
    box_->setScale(1);
    box_->setVisible(false);
    filledBox_->setVisible(true);
    for (Node* other : icons_) {
        if (other != icon) other->setVisible(false);
    }
}

// Once an item is in the box its count stays between 1 and the stock.
void HuoDong1::setNumberLabel() {
    const int step = stepper_->getAddNumber();
    // With a stock of 9 and a count of 4, a step of 1 gives 5. At 9 only a step of -1 gets
    // through, by the second branch; at 1 that step is ignored. With nothing in the crate the
    // count is 0 and neither branch changes it.
    if (badge_ && count_ < Tools::getItemNumById(itemId_)) {
        if (count_ != 1 || step != -1) count_ += step;
    } else if (step == -1 && count_ > 1) {
        --count_;
    }
    if (badge_) badge_->label->setString(std::to_string(count_));
}

// Goods that have left the stores since they were counted out are not handed in.
void HuoDong1::completeClick() {
    if (count_ > 0 && count_ <= Tools::getItemNumById(itemId_)) {
        SocketSendController::getInstance()->sendEventHandIn(itemId_, count_);
        Tools::useItemNumById(itemId_, count_);
        // Has to precede showProgress, which draws from ownCount.
        current().ownCount += count_;
        showProgress();
    }
    // Runs even when nothing was handed in, so the button also closes an open list. It must follow
    // the sending, because it zeroes itemId_ and count_.
    removeItems();
    if (backdrop_) backdrop_->removeFromParent();
    backdrop_ = nullptr;
    box_->setVisible(true);
    filledBox_->setVisible(false);
    firstDrop_ = true;
}

void HuoDong1::removeItems() {
    for (Node* icon : icons_) icon->removeFromParent();
    icons_.clear();
    touched_ = false;
    // The badge is a child of its icon, so the pointer must not outlive the icons removed above.
    badge_ = nullptr;
    itemId_ = 0;
    count_ = 0;
}
