/*
 * Lets the player fill the balloon's boxes, on the own farm or a friend's, and send the balloon
 * off. Touching a box raises an event that stores its index in selected_ and fills the details at
 * the side, whose buttons act on that index. Filling, asking for help and departing send a
 * request; the server's answers come back as events, and their handlers redraw the boxes. On the
 * own farm the departure button wakes once the last box is complete.
 */
#include "trade/balloon/FireBalloonPanel.h"

#include "component/Button1.h"
#include "component/CountdownLabel.h"
#include "component/ItemBase.h"
#include "component/LeftCellOne.h"
#include "component/NumLabelNode.h"
#include "data/GameEvents.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/actions/OperateDataController.h"
#include "net/SocketSendController.h"
#include "social/achievements/AchievementId.h"
#include "social/events/ActivityData.h"
#include "trade/balloon/BalloonRules.h"
#include "trade/balloon/BoxNode.h"
#include "trade/common/TradeSupport.h"
#include "trade/shortage/LackResources.h"

namespace {
constexpr int kPanelMark = 5;
constexpr int kColumns = 3;
// Given from the panel's lower left corner, 102 across and 432 up, and shifted to the panel's
// centre.
constexpr Point kFirstBoxAt{102 - Panel::kTradeSize.width / 2, 432 - Panel::kTradeSize.height / 2};
constexpr Size kBoxStep{138, 122};
constexpr float kLeaveTick = 0.5f;
constexpr Point kLeaveAt{25, -250};
constexpr ui::TextStyle kLeaveStyle = ui::style(kTextFont, 26, ui::palette(0)).anchored(anchor::kLeft);
constexpr Point kSideAt{218, 52};
constexpr Size kSideSize{358, 245};
// In the right-hand area, from its lower left corner.
constexpr Point kCoinsRowAt{240, 187};
constexpr Point kExperienceRowAt{240, 135};
constexpr int kRowWidth = 180;
constexpr float kRowLabelX = -65;
constexpr Point kHaveNeedAt{82, 100};
constexpr Point kFillAt{300, 40};
constexpr Point kHelpAt{145, 36};
constexpr Point kHelpCountAt{62, 3};
constexpr ui::TextStyle kHelpCountStyle = ui::style(kBoldFont, 28, colors::kWhite).outlined(colors::kBlack, 1);
constexpr float kHelpCaptionY = 3;
// No colour is given for the caption: white, outlined, as on the other buttons of the panel.
constexpr ui::TextStyle kHelpCaptionStyle = ui::style(kTextFont, 25, colors::kWhite).outlined(colors::kBlack, 1);
constexpr Point kIconAt{70, 180};
// The departure reward, on the own farm.
constexpr Point kAwardTextAt{195, -100};
constexpr ui::TextStyle kAwardTextStyle = ui::style(kTextFont, 28, ui::palette(0));
constexpr Point kOrnamentAt{100, -97};
constexpr Point kMirroredOrnamentAt{287, -97};
constexpr int kDepartureRowWidth = 140;
constexpr Point kDepartureExperienceAt{112, -148};
constexpr Point kDeparturePointsAt{290, -148};
constexpr float kPointsIconScale = 0.8f;
constexpr Point kBonusAt{112, -198};
constexpr float kBonusIconScale = 0.7f;
constexpr Point kDepartAt{355, -245};

// A reference to the player's live record, so changes made by server answers show in the next
// read.
FireBalloonInfo& task() { return trade::player().fireBalloon; }

int shownFarmOwner() { return MapDataManager::getInstance()->ownerId; }

// Jifen: the points that a departure earns now.
int getJiFen() { return balloonRules::departurePoints(Tools::secondsUntil(task().leaveTime), task().departurePoints); }

// Pays the three parts of the departure at separate heights, so they do not cover one another. It
// needs nothing from the panel, which may be closed by then.
void LeaveEnd(int bonusMoneyType, int points, int experience) {
    const Point center = trade::screenCenter();
    trade::pay(OperateDataController::moneyIconResourceTransform(bonusMoneyType),
               trade::withEvent(ActivityType::BalloonCoins, 1), center + Point{0, 50});
    trade::pay(ItemId::kBrandCoin, points, center - Point{0, 50});
    trade::pay(ItemId::kExperience, experience, center);
}
}  // namespace

bool FireBalloonPanel::init() {
    panelKind = kPanelMark;
    setPanelSize(static_cast<int>(kTradeSize.width), static_cast<int>(kTradeSize.height));
    setTitle2("huowuzhuangzai");
    // Boxes first: initUI() ends by asking isAllComplete(), which would be false with no boxes
    // yet.
    initBoxInfo();
    initUI();
    // An event without a value becomes -1, which boxAt() turns into null, so the handler ignores
    // it.
    observe(events::kSeekHelpSucc, [this](const Event& event) { seekHelpSuccess(event.valueOr(-1)); });
    observe(events::kFriendHelpSucc, [this](const Event& event) { friendHelpSuccess(event.valueOr(-1)); });
    listen(events::kBalloonSelectBox, [this](const Event& event) { selectBoxEvent(event); });
    for (const char* name : {events::kCompleteBoxEnd, events::kCompleteFireball}) {
        listen(name, [this](const Event& event) { comfun(event); });
    }
    return true;
}

void FireBalloonPanel::closePanel() {
    NewbieGuideController::getInstance()->closeBlloonPanel();
    Panel::closePanel();
}

void FireBalloonPanel::initBoxInfo() {
    // Stops at the first missing record, so a place in boxes_ is also the index of its record.
    // Index 4 lands in column 1, row 1: 138 right of and 122 below the first box.
    for (int i = 0; i < task().boxCount && BoxNode::infoAt(i); ++i) {
        const Point place{static_cast<float>(i % kColumns) * kBoxStep.width,
                          static_cast<float>(-(i / kColumns)) * kBoxStep.height};
        boxes_.push_back(add(BoxNode::create(i), kFirstBoxAt + place));
        // Thanked boxes count as well as waiting ones, so a request that was answered does not
        // free a new one.
        if (BoxNode::infoAt(i)->helpAsked != BoxNode::kOpen) ++helpRequests_;
    }
}

void FireBalloonPanel::initUI() {
    side_ = ui::addSlice(this, "ui_hd_39.png", kSideSize, kSideAt);
    leaveLabel_ = add(CountdownLabel::create(kLeaveStyle), kLeaveAt);
    leaveLabel_->setString(ui::text("fireBalloonCanLeave"));
    // With the leaving time already past, the plain text above stays and no countdown runs.
    if (task().leaveTime > Tools::getServerTimer()) {
        leaveLabel_->interval = kLeaveTick;
        // When the balloon goes the label keeps its last time: on a friend's farm the panel stays open.
        leaveLabel_->formatter = [this](int left) {
            return left > 0 ? ui::text("departuretime") + CommonTools::getTimeString(left, false)
                            : leaveLabel_->getString();
        };
        leaveLabel_->onTick = [this](int left) { scheduleLeave(left); };
        leaveLabel_->countTo([] { return task().leaveTime; });
    }
    addBoxDetails();
    // On a friend's farm bonusRow_ stays null, which setFlash() allows for.
    if (trade::onOwnFarm()) addDepartureReward();
    // On a friend's farm it stays grey: only the owner's boxes make it blink.
    departButton_ = ui::addGreyButton(this, "90090.png", kDepartAt, [this] { depart(); });
    trade::reportMissions("Ballon", "normal");
    // Has to come last, since it uses the departure button and the bonus row.
    setFlash(isAllComplete());
}

void FireBalloonPanel::addBoxDetails() {
    details_ = ui::addNode(side_);
    coinsRow_ = trade::addRewardChip(details_, "ui_hd_2025_1.png", kRowWidth, kCoinsRowAt);
    experienceRow_ = trade::addRewardChip(details_, "ui_hd_2025_0.png", kRowWidth, kExperienceRowAt);
    for (LeftCellOne* row : {coinsRow_, experienceRow_}) row->valueLabel->setPositionX(kRowLabelX);
    haveNeed_ = details_->add(NumLabelNode::create(), kHaveNeedAt);
    ControlButton* fill = ui::addButton(details_, "ui_hd_2032_0.png", kFillAt, [this] { CompleteBoxClick(); });
    ui::addPicture(fill, "ui_hd_2032_3.png", fill->getContentSize().center())->setZOrder(1);
    helpButton_ = ui::addGreyButton(details_, "ui_hd_2026_1.png", kHelpAt, [this] { askForHelp(); });
    helpButton_->setName("requesthelp");
    helpButton_->label = ui::addText(helpButton_, "requesthelp", {0, kHelpCaptionY}, kHelpCaptionStyle);
    helpButton_->label->setZOrder(1);
    helpCount_ = ui::addLabel(helpButton_, "", kHelpCountAt, kHelpCountStyle);
    helpCount_->setZOrder(1);
    // The details stay hidden until a box is selected, as their values depend on selected_.
    Hide();
}

void FireBalloonPanel::addDepartureReward() {
    ui::addText(this, "completionoftheaward", kAwardTextAt, kAwardTextStyle);
    ui::addPicture(this, "ui_hd_35.png", kOrnamentAt);
    trade::addMirrored(this, "ui_hd_35.png", kMirroredOrnamentAt);
    trade::setChipAmount(trade::addRewardChip(this, "ui_hd_2025_0.png", kDepartureRowWidth, kDepartureExperienceAt),
                         task().departureExp);
    LeftCellOne* points = trade::addRewardChip(this, "90086.png", kDepartureRowWidth, kDeparturePointsAt);
    points->icon->setScale(kPointsIconScale);
    // This is the base without the bonus for time left. With a base of 10 and 5400 seconds left,
    // getJiFen() gives 2 + 10 = 12.
    trade::setChipAmount(points, task().departurePoints);
    bonusRow_ = trade::addRewardChip(this, "90089_1.png", kDepartureRowWidth, kBonusAt);
    bonusRow_->icon->setScale(kBonusIconScale);
    trade::setChipAmount(bonusRow_, 1, ActivityType::BalloonCoins);
}

// The range check for indexes from events and for selected_; callers test for null instead of
// checking again.
BoxNode* FireBalloonPanel::boxAt(int index) const {
    return index >= 0 && index < static_cast<int>(boxes_.size()) ? boxes_[index] : nullptr;
}

Node* FireBalloonPanel::getBoxNode(int index) const { return boxAt(index); }

bool FireBalloonPanel::isAllComplete() const {
    // all_of holds for an empty list, so without the first test a balloon with no boxes would
    // count as ready.
    return !boxes_.empty() && std::ranges::all_of(boxes_, &BoxNode::isComplete);
}

void FireBalloonPanel::selectBoxEvent(const Event& event) { setCurBoxNode(event.valueOr(-1)); }

void FireBalloonPanel::setCurBoxNode(int index) {
    // A box that cannot be filled leaves the earlier selection and its details as they are.
    if (!boxAt(index) || !boxAt(index)->canBeFilled()) return;
    selected_ = index;
    initCurBoxNode();
}

// Reads the record without a check, so selected_ must name an existing box; both callers make sure
// of that through canBeFilled().
void FireBalloonPanel::initCurBoxNode() {
    const BoxInfo& box = *BoxNode::infoAt(selected_);
    Show();
    // Help can be asked for on the own farm, while fewer than three requests are used, and for a
    // box that has none yet.
    helpButton_->setVisible(trade::onOwnFarm() && helpRequests_ < balloonRules::kMaxHelpRequests &&
                            box.helpAsked == BoxNode::kOpen);
    // The 3 is part of the text here and in seekHelpSuccess(); a change to kMaxHelpRequests has to
    // reach both.
    helpCount_->setString(format("%d/3", helpRequests_));
    trade::setChipAmount(coinsRow_, box.getMoney(), ActivityType::BalloonCoins);
    trade::setChipAmount(experienceRow_, box.getExp());
    haveNeed_->setNum(Tools::getItemNumById(box.itemId), box.itemNum);
    // The icon is built anew for each selection, so the old one must go or they would pile up.
    if (icon_) icon_->removeFromParent();
    icon_ = trade::addIcon(details_, box.itemId, kIconAt, TipsStyle::Plain);
}

void FireBalloonPanel::Show() { details_->setVisible(true); }

void FireBalloonPanel::Hide() { details_->setVisible(false); }

void FireBalloonPanel::setFlash(bool flashing) {
    departButton_->setEnabled(flashing);
    // Stopped before it may start again, so repeated calls do not stack twinkles.
    GameUILayer::stopTwinkle(departButton_);
    if (!flashing) return;
    Tools::nodeTwinkleEffect(departButton_);
    if (bonusRow_) bonusRow_->icon->setPicture(CommonTools::getMoneyString(task().bonusMoneyType));
}

void FireBalloonPanel::scheduleLeave(int secondsLeft) {
    // On the own farm the panel closes as the balloon goes.
    if (secondsLeft == 0 && trade::onOwnFarm()) closePanel();
}

void FireBalloonPanel::CompleteBoxClick() {
    // Checked again, since the box may have been filled after it was selected, for instance by a
    // friend.
    if (!boxAt(selected_) || !boxAt(selected_)->canBeFilled()) return;
    const BoxInfo& box = *BoxNode::infoAt(selected_);
    trade::onOwnFarm() ? fillOwnBox(box) : fillFriendsBox(box);
}

void FireBalloonPanel::fillOwnBox(const BoxInfo& box) {
    // With 10 needed and 7 in stock, 3 are missing: the shortage panel opens for those and nothing
    // is sent.
    if (const int missing = box.itemNum - Tools::getItemNumById(box.itemId); missing > 0) {
        shortfall_ = missing;
        LackResources::createLackResources(ShortageKind::BalloonBox, selected_, shownFarmOwner(), {box.itemId, missing})
            ->openPanel();
        return;
    }
    // The box is not redrawn here; that waits for the answer, which ends in CompleteBoxEnd().
    trade::server().sendFillBalloonBox(selected_);
    CommonTools::sendChengJiuEvent(AchievementId::BalloonCoins, box.getMoney());
    initCurBoxNode();
}

void FireBalloonPanel::fillFriendsBox(const BoxInfo& box) {
    const ConfigFileModel* item = Tools::getItem(box.itemId);
    // Level, then stock, then canFill: the first test that fails ends the attempt before anything
    // is sent.
    if (!item || trade::player().level < item->level) return logLine("your level not enough to buy this good!!!");
    if (Tools::getItemNumById(box.itemId) < box.itemNum) return GameUILayer::showTip("qiqiuqianbugou");
    FriendFill& fill = trade::player().friendFill;
    if (!fill.canFill) return;
    trade::server().sendFillFriendBox(selected_, shownFarmOwner(), box.itemId, box.itemNum);
    // Notes what was given and what it pays. With canFill now false, further clicks stop at the
    // test above; nothing in this panel sets it true again.
    fill = {.canFill = false,
            .itemId = box.itemId,
            .count = box.itemNum,
            .points = balloonRules::friendFillTier(box.itemNum, box.getMoney()),
            .coins = box.getMoney(),
            .exp = box.getExp()};
}

void FireBalloonPanel::askForHelp() {
    // helpRequests_ rises when the answer arrives, in seekHelpSuccess(), not on sending.
    if (helpRequests_ < balloonRules::kMaxHelpRequests) trade::server().sendSeekHelp(HelpKind::BalloonBox, selected_);
}

void FireBalloonPanel::depart() {
    // Shuts the button first, so a second click cannot send the balloon off twice.
    setFlash(false);
    trade::countForEvent(ActivityType::BalloonBoxes);
    // Booked before the request is sent, so the answer finds it waiting. The values are taken now
    // because the points fall as time runs: 7200 seconds left add 2, 3600 add 1. The panel itself
    // is not captured, as the same answer closes it.
    trade::bookOnAnswer(events::kCompleteFireball,
                        [bonus = task().bonusMoneyType, points = getJiFen(), experience = task().departureExp] {
                            LeaveEnd(bonus, points, experience);
                        });
    trade::server().sendTaskUpData(1);
    CommonTools::sendChengJiuEvent(AchievementId::BalloonBoxesInOneFlight, 1);
    CommonTools::sendChengJiuEvent(AchievementId::BalloonPoints, getJiFen());
}

void FireBalloonPanel::comfun(const Event& event) {
    // The departure's answer closes the panel. The other event carries a list whose first number
    // is the box's index; a missing or empty list is ignored.
    if (event.name == events::kCompleteFireball) return closePanel();
    if (const auto* values = event.data<std::vector<int>>(); values && !values->empty())
        CompleteBoxEnd(values->front());
}

void FireBalloonPanel::CompleteBoxEnd(int index) {
    BoxNode* box = boxAt(index);
    const BoxInfo* info = BoxNode::infoAt(index);
    if (!box || !info) return;
    if (auto* hud = GameUILayer::current()) {
        // The amount is negative because filling the box used the goods up.
        hud->increaseResoureceUILayer(info->itemId, -info->itemNum, box->getWorldPosition());
    }
    // Refresh comes before the pop, so the box grows back with its new picture.
    box->refresh();
    box->pop();
    if (isAllComplete()) setFlash(true);
    Hide();
}

void FireBalloonPanel::seekHelpSuccess(int index) {
    if (!boxAt(index) || !BoxNode::infoAt(index)) return;
    // The record is written before the refresh, which draws from it.
    BoxNode::infoAt(index)->helpAsked = BoxNode::kHelpAsked;
    boxAt(index)->refresh();
    ++helpRequests_;
    helpCount_->setString(format("%d/3", helpRequests_));
    // This box has had its request. Selecting another one shows the button again if requests are
    // left.
    helpButton_->setVisible(false);
}

// A friend has filled a box: it shows the friend's head, without the pop of a box that the player fills.
void FireBalloonPanel::friendHelpSuccess(int index) {
    BoxNode* box = boxAt(index);
    if (!box) return;
    // Nothing is written to the record here, so the helper must already be in it when the event
    // comes, or the box would be drawn as still empty.
    box->refresh();
    if (trade::onOwnFarm() && isAllComplete()) setFlash(true);
    Hide();
}
