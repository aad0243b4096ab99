/*
 * Shows the current task with its rewards and one action button that either leads to the task or
 * claims the reward. init() creates empty labels; refreshPanel() fills them and sets buttonState_,
 * from which btnClick() picks go() or claim(). Both set mayClose_ before they close, since
 * closePanel() may hold the panel open during the guide's step. Task data comes from the shared
 * NewerTaskController, so after nextTask() the same panel can be refilled.
 */
#include "hud/tasks/NewerTaskPanel.h"

#include "component/Button1.h"
#include "component/MovieClip.h"
#include "component/Ui.h"
#include "data/GameIds.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "hud/guide/GuideArrow.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/tasks/NewerTaskController.h"
#include "map/actions/OperateDataController.h"
#include "net/SocketSendController.h"

namespace {
constexpr Size kPanelSize{720, 304};  // 9-slice "ui_hd_1041_1.png"
constexpr Point kCloseAt{353, 141};
constexpr int kCloseZ = 1;
constexpr Point kActionAt{259, -119};
constexpr Point kGuideArrowAt{263, -52};
// On the background, from its bottom left corner.
constexpr Point kFigureAt{114, 70};
constexpr float kFigureScale = 1.8f;
constexpr Point kRewardTitleAt{101, 35};
constexpr ui::TextStyle kRewardTitle = ui::style(kTextFont, 26, {138, 120, 93});
constexpr float kRewardIconY = 36;
constexpr float kRewardIconScale = 0.6f;
constexpr float kRewardCountY = 34;
constexpr ui::TextStyle kRewardCount = ui::style(kBoldFont, 30, {83, 79, 68}).anchored(anchor::kLeft);
// These index kRewardPlaces, rewards_ and the amounts in refreshPanel(), so a change of order has
// to be made in all of them.
enum : size_t { kCoinReward, kExperienceReward, kDiamondReward };  // the order of the row
constexpr struct {
    int itemId;
    const char* picture;
    float iconX;
    float countX;
} kRewardPlaces[] = {{ItemId::kCoin, "2020.png", 187, 212},
                     {ItemId::kExperience, "90034.png", 296, 322},
                     {ItemId::kDiamond, "2019.png", 410, 440}};
constexpr ui::TextStyle kActionText = ui::style(kTextFont, 26, colors::kWhite).outlined({9, 95, 154}, 1);
constexpr float kActionTextRise = 2;
constexpr Size kTaskBoxSize{500, 231};  // 9-slice "ui_hd_1094.png"
constexpr Point kTaskBoxAt{466, 183};
// In the task box, from its bottom left corner.
constexpr Point kContentAt{24, 215};
constexpr ui::TextStyle kContent =
    ui::style(kTextFont, 24, {87, 80, 82}).anchored(anchor::kTopLeft).wrapped(442).aligned(Align::Left);
constexpr Point kPlateAt{71, 43};
constexpr Point kProgressAt{55, 14};  // on the plate
constexpr ui::TextStyle kProgress = ui::style(kBoldFont, 26, colors::kWhite);
constexpr Point kTitleAt{154, 40};
constexpr ui::TextStyle kTitle = ui::style(kTextFont, 24, {136, 108, 108}).anchored(anchor::kLeft);

NewerTaskController& tasks() { return *NewerTaskController::getInstance(); }
NewbieGuideController& guide() { return *NewbieGuideController::getInstance(); }

// Uses the current HUD without testing for it, relying on the check at the top of init().
void setTaskHint(bool shown) {
    PlayerDataManager::getInstance()->newerTaskHint = shown;
    GameUILayer::current()->initNewerTaskRight();
}
}  // namespace

bool NewerTaskPanel::init() {
    // Both are needed further down: refreshPanel() dereferences the task, and setTaskHint() the
    // HUD.
    if (!tasks().currentTask() || !GameUILayer::current()) return false;
    addNineSlice("ui_hd_1041_1.png", kPanelSize);
    addCloseButton(kCloseAt, kCloseZ);
    MovieClip* figure = ui::addClip(background, "999_16_0", kFigureAt);
    figure->setScale(kFigureScale);
    addRewardRow();
    addActionButton();
    addTaskBox();
    CommonTools::zheDang(background);
    CommonTools::zheDang(figure);

    setTaskHint(false);
    if (Node* button = GameUILayer::current()->newerTaskButton; button->getRunningActionCount() > 0) {
        GameUILayer::stopTwinkle(button);
    }
    // Decided once and kept, because go() and claim() still have to know how the panel was opened
    // after they have moved the guide on.
    guideMode_ = guide().isStep(GuideStep::NewerTask) && guide().getUserData(GuideStep::NewerTask) < 3;
    if (guideMode_) {
        Sprite* arrow = ui::addPicture(this, "90011.png", kGuideArrowAt);
        // Sinks by 10 while shrinking to 0.9, then rises by 10 while growing back to 1. Both
        // halves take 0.6 seconds and cancel out, so the arrow does not drift as it repeats.
        arrow->runAction(
            act::repeatForever(act::sequence(act::spawn(act::moveBy(0.6f, {0, -10}), act::scaleTo(0.6f, 0.9f)),
                                             act::spawn(act::moveBy(0.6f, {0, 10}), act::scaleTo(0.6f, 1)))));
    }
    if (guideMode_ || tasks().index == 0) {
        // setProgress() leaves a known progress alone, so it is marked as uncounted first. This
        // has to happen before refreshPanel(), which compares the progress with the task's num.
        tasks().progress = NewerTaskController::kUncounted;
        tasks().setProgress();
    }
    refreshPanel();
    return true;
}

void NewerTaskPanel::addRewardRow() {
    ui::addText(background, "newertaskreward", kRewardTitleAt, kRewardTitle);
    for (size_t i = 0; i < rewards_.size(); ++i) {
        const auto [itemId, picture, iconX, countX] = kRewardPlaces[i];
        rewards_[i].itemId = itemId;
        rewards_[i].icon = ui::addPicture(background, picture, {iconX, kRewardIconY}, kRewardIconScale);
        rewards_[i].label = ui::addLabel(background, "", {countX, kRewardCountY}, kRewardCount);
    }
}

void NewerTaskPanel::addTaskBox() {
    Node* box = ui::addSlice(background, "ui_hd_1094.png", kTaskBoxSize, kTaskBoxAt);
    contentText_ = ui::addLabel(box, "", kContentAt, kContent);
    Node* plate = ui::addPicture(box, "ui_hd_2126.png", kPlateAt);
    progressText_ = ui::addLabel(plate, "", kProgressAt, kProgress);
    titleText_ = ui::addLabel(box, "", kTitleAt, kTitle);
}

void NewerTaskPanel::addActionButton() {
    actionButton_ = add(Button1::create(), kActionAt);
    actionButton_->setAll("ui_hd_2026_2.png");
    actionButton_->setName("taskAction");
    actionButton_->clickCallback = [this] { btnClick(); };
    actionText_ = ui::addLabel(actionButton_, "", {0, kActionTextRise}, kActionText);
}

void NewerTaskPanel::refreshPanel() {
    // Needs a current task. init() has checked for one, and claim() leaves before this call when
    // the chain is over.
    const NewerTask& task = *tasks().currentTask();
    const int amounts[] = {task.gold, task.exp, task.diamond};
    for (size_t i = 0; i < rewards_.size(); ++i) {
        Reward& reward = rewards_[i];
        reward.amount = amounts[i];
        reward.label->setString(format("%d", reward.amount));
        // A diamond reward of 0 is hidden with its icon, while coins and experience show a plain
        // 0.
        const bool shown = reward.itemId != ItemId::kDiamond || reward.amount != 0;
        reward.icon->setVisible(shown);
        reward.label->setVisible(shown);
    }
    progressText_->setString(format("%d/%d", tasks().progress, task.num));
    contentText_->setString(task.content);
    titleText_->setString(task.title);
    if (task.type == 0) {
        actionButton_->setVisible(false);
        buttonState_ = ButtonState::None;
    }
    // With num at 5, a progress of 4 leads to the task, and 5 or more offers the reward.
    if (tasks().progress < task.num) {
        buttonState_ = ButtonState::Go;
        actionText_->setString(ui::text("newertaskguide"));
    } else {
        buttonState_ = ButtonState::Claim;
        // A task of type 0 had its button hidden above; it has to come back once there is a reward
        // to claim.
        actionButton_->setVisible(true);
        actionText_->setString(ui::text("lingqujiangli"));
    }
}

void NewerTaskPanel::btnClick() {
    if (buttonState_ == ButtonState::Go) {
        go();
    } else if (buttonState_ == ButtonState::Claim) {
        claim();
    }
}

void NewerTaskPanel::go() {
    if (guideMode_) {
        Node* button = GameUILayer::current()->newerTaskButton;
        // Stopping an action leaves the button at whatever scale it had reached, so the scale is
        // set back to 1 as well.
        button->stopAllActions();
        button->setScale(1);
        guide().newbieGUideNewerTaskClick();
    }
    mayClose_ = true;
    // The panel closes first, because baseStep() may open the shop or another panel.
    closePanel();
    tasks().baseStep();
}

// Pays out the reward, moves the chain on and then tells the server, in that order. newerTaskGet()
// is sent after nextTask() in all branches: claiming the first task moves index from 0 to 1 and
// sends 1, which is the claimed task's number when counted from 1, as in addProgress().
void NewerTaskPanel::claim() {
    // Diamonds fly first, then coins, then experience.
    for (const size_t i : {kDiamondReward, kCoinReward, kExperienceReward}) {
        const Reward& reward = rewards_[i];
        // Amounts and icon positions have to be read now, before the panel closes or
        // refreshPanel() overwrites the amounts with those of the next task.
        OperateDataController::getInstance()->playerIncreaseResource(reward.itemId, reward.amount,
                                                                     reward.icon->getWorldPosition());
    }
    mayClose_ = true;
    if (guideMode_) {
        // During the guide the panel does not go on to the next task. It closes, and the guide
        // gets its turn last, when the chain and the HUD already stand on the new task.
        closePanel();
        tasks().nextTask();
        SocketSendController::getInstance()->newerTaskGet(tasks().index);
        GameUILayer::current()->initNewerTaskBtn(false);
        tasks().isSuccess();
        return guide().newbieGUideNewerTaskFull();
    }
    tasks().nextTask();
    // Past the last row there is nothing to refill the panel with, and refreshPanel() would
    // dereference null, so the panel closes and allFinish() shows the farewell.
    if (!tasks().currentTask()) {
        closePanel();
        SocketSendController::getInstance()->newerTaskGet(tasks().index);
        return tasks().allFinish();
    }
    SocketSendController::getInstance()->newerTaskGet(tasks().index);
    setTaskHint(true);
    GameUILayer::current()->initNewerTaskBtn(false);
    tasks().isSuccess();
    // The panel stays open and shows the next task. If that one is already complete, the button
    // offers its reward at once.
    refreshPanel();
}

// While the chain's guide step runs, the panel stays until one of its buttons has been pressed.
void NewerTaskPanel::closePanel() {
    const bool neededByStep = guide().newbieGUideLegalOperation(GuideOperationCode::CloseTaskPanel);
    // The panel is held open when three things come together: the operation check answers true, a
    // guide is running and neither go() nor claim() has set mayClose_. If one of them is missing,
    // it closes as usual; otherwise the player gets a tip and the panel stays.
    if (!neededByStep || !guide().isGuiding || mayClose_) return Panel::closePanel();
    GameUILayer::showTip("newbieguidelegaloperate");
}
