#include "hud/tasks/NewerTaskPanel.h"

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
constexpr Size kPanelSize{720, 304};
constexpr Point kCloseAt{353, 141};
constexpr Point kActionAt{259, -119};
constexpr Point kGuideArrowAt{263, -82};
// On the background, from its bottom left corner.
constexpr Point kFigureAt{114, 70};
constexpr Point kRewardTitleAt{101, 35};
constexpr Size kTaskBoxSize{500, 215};
constexpr Point kTaskBoxAt{456, 180};
constexpr struct {
    int itemId;
    float x;
} kRewardPlaces[] = {{ItemId::kCoin, 187}, {ItemId::kExperience, 296}, {ItemId::kDiamond, 410}};

NewerTaskController& tasks() { return *NewerTaskController::getInstance(); }
NewbieGuideController& guide() { return *NewbieGuideController::getInstance(); }

void setTaskHint(bool shown) {
    PlayerDataManager::getInstance()->newerTaskHint = shown;
    GameUILayer::current()->initNewerTaskRight();
}
}  // namespace

bool NewerTaskPanel::init() {
    if (!tasks().currentTask() || !GameUILayer::current()) return false;
    initFramed(kPanelSize);
    changeBG(CommonTools::add9ScaleSprite("ui_hd_1041_1.png", kPanelSize.width, kPanelSize.height));
    closeButton->setPosition(kCloseAt);
    closeButton->setZOrder(1);
    ui::addClip(background, "999_16_0", kFigureAt)->setScale(1.8f);
    addRewardRow();
    addTaskBox();
    addActionButton();

    setTaskHint(false);
    GameUILayer::stopTwinkle(GameUILayer::current()->newerTaskButton);
    guideMode_ = guide().isStep(GuideStep::NewerTask) && guide().getUserData(GuideStep::NewerTask) < 3;
    if (guideMode_) add(GuideArrow::create())->pointAt(kGuideArrowAt, 0.6f);
    if (guideMode_ || tasks().index == 0) tasks().progress = NewerTaskController::kUncounted;
    tasks().setProgress();
    refreshPanel();
    return true;
}

void NewerTaskPanel::addRewardRow() {
    ui::addText(background, "newertaskreward", kRewardTitleAt, {.size = 26, .color = {138, 120, 93}});
    for (size_t i = 0; i < rewards_.size(); ++i) {
        const auto [itemId, x] = kRewardPlaces[i];
        rewards_[i].itemId = itemId;
        rewards_[i].icon = ui::addItem(background, itemId, {x, 38}, 46);
        rewards_[i].label = ui::addLabel(
            background, "", {x + 26, 36},
            {.size = 30, .color = {83, 79, 68}, .font = kBoldFont, .anchor = anchor::kLeft, .maxWidth = 58});
    }
}

void NewerTaskPanel::addTaskBox() {
    Node* box = ui::addSlice(background, "ui_hd_1094.png", kTaskBoxSize, kTaskBoxAt);
    contentText_ = ui::addLabel(box, "", {24, kTaskBoxSize.height - 20},
                                {.size = 24, .color = {87, 80, 82}, .anchor = anchor::kTopLeft, .wrap = 442});
    Node* plate = ui::addPicture(box, "ui_hd_2126.png", {79, 43});
    progressText_ = ui::addLabel(plate, "", plate->getContentSize().center(),
                                 {.size = 26, .color = colors::kWhite, .font = kBoldFont, .maxWidth = 96});
    titleText_ = ui::addLabel(box, "", {154, 43},
                              {.size = 24, .color = {136, 108, 108}, .anchor = anchor::kLeft, .maxWidth = 320});
}

void NewerTaskPanel::addActionButton() {
    actionButton_ = ui::addButton(this, "ui_hd_2026_2.png", kActionAt, [this] { btnClick(); });
    actionText_ = ui::addLabel(actionButton_, "", actionButton_->getContentSize().center() + Point{0, 2},
                               {.size = 26, .color = colors::kWhite, .outline = 1, .outlineColor = {9, 95, 154}});
}

void NewerTaskPanel::refreshPanel() {
    const NewerTask& task = *tasks().currentTask();
    const int amounts[] = {task.gold, task.exp, task.diamond};
    for (size_t i = 0; i < rewards_.size(); ++i) {
        Reward& reward = rewards_[i];
        reward.amount = amounts[i];
        reward.label->setString(std::to_string(reward.amount));
        const bool shown = reward.itemId != ItemId::kDiamond || reward.amount != 0;
        reward.icon->setVisible(shown);
        reward.label->setVisible(shown);
    }
    progressText_->setString(format("%d/%d", tasks().progress, task.num));
    contentText_->setString(task.content);
    titleText_->setString(task.title);
    actionButton_->setVisible(task.type != 0 || tasks().isDone());
    actionText_->setString(ui::text(tasks().isDone() ? "lingqujiangli" : "newertaskguide"));
}

void NewerTaskPanel::btnClick() {
    mayClose_ = true;
    if (tasks().isDone()) {
        claim();
    } else {
        go();
    }
}

void NewerTaskPanel::go() {
    if (guideMode_) guide().newbieGUideNewerTaskClick();
    closePanel();
    tasks().baseStep();
}

void NewerTaskPanel::claim() {
    // The chain moves on first, so that a level gained by the reward counts for the next task and not for this one.
    tasks().nextTask();
    SocketSendController::getInstance()->newerTaskGet(tasks().index);
    for (const Reward& reward : rewards_) {
        OperateDataController::getInstance()->playerIncreaseResource(reward.itemId, reward.amount,
                                                                     reward.icon->getWorldPosition());
    }
    if (!tasks().currentTask()) {
        closePanel();
        return tasks().allFinish();
    }
    GameUILayer::current()->initNewerTaskBtn(false);
    tasks().isSuccess();
    if (guideMode_) {
        closePanel();
        return guide().newbieGUideNewerTaskFull();
    }
    setTaskHint(true);
    refreshPanel();
}

void NewerTaskPanel::closePanel() {
    if (mayClose_ || guide().mayClosePanel(GuideOperationCode::CloseTaskPanel)) Panel::closePanel();
}
