/*
 * Runs a tree through its bearing stages, from timer to ripe fruit to the next stage, with a pause
 * for a friend's help once it withers. Stored progress enters through setFuriteTreeInfo; after
 * that the countdown turns remaining seconds into a style, and picking the last visible fruit
 * moves the stage on. Stage, help state and the public flags together decide which clip is drawn,
 * so they must be up to date when changeFruiteMcStyle runs. On someone else's map no countdown is
 * scheduled.
 */
#include "map/objects/FruitTree.h"

#include "component/Button1.h"

#include "component/CommonTools.h"
#include "component/MovieClip.h"
#include "data/OperationValidate.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "map/actions/OperateDataController.h"
#include "map/objects/ProductionQueue.h"
#include "net/SocketSendController.h"

namespace {
constexpr char kCountdown[] = "countdown";
constexpr int kLastDrawnStage = 2;
constexpr float kHeadScale = 0.5f;
constexpr Size kThankButtonSize{145, 145};
}  // namespace

FruitTree::Style FruitTree::styleFor(int remaining, int cycleSeconds) {
    if (remaining < 1 || cycleSeconds <= 0) return Style::Ripe;
    // With a cycle of 600 seconds, 301 left gives JustSet, 300 gives HalfGrown and 0 gives Ripe.
    // The doubling is done in 64 bits so that a long time cannot overflow an int.
    return int64_t{remaining} * 2 > cycleSeconds ? Style::JustSet : Style::HalfGrown;
}

int FruitTree::fruitsOfStage(int stage) {
    constexpr std::array kFruits{2, 3, 4, 4};
    return stage >= 0 && stage < kDeadStage ? kFruits[static_cast<size_t>(stage)] : 0;
}

void FruitTree::analyzeBuildingServerData(const BuildingServerData& record) {
    BuildingBase::analyzeBuildingServerData(record);
    // The record carries no times, so the tree starts on a full cycle until setFuriteTreeInfo
    // supplies its values; the cycle length has to be known before the end time is computed.
    cycleSeconds_ = itemSeconds(getFruitId());
    useConfigTimerStatr();
}

void FruitTree::initSkin() {
    hasClipSkin = true;
    resetFruiteBool();
    stage_ = 0;
    setPicture("empty.png");
    clip_ = add(MovieClip::create());
    clip_->setScaleX(facing());
    // Forced, because style_ already starts as JustSet and an unforced call would load no clip.
    changeFruiteMcStyle(Style::JustSet, true);
}

void FruitTree::setFuriteTreeInfo(int endTime, int stage, int fruitsLeft, int helpState, int headNumber) {
    endTime_ = endTime;
    stage_ = std::clamp(stage, 0, kDeadStage);
    helpState_ = helpState;
    headNumber_ = headNumber;
    resetFruiteBool();
    removeHelpMarks();
    stopCountdown();

    // The help flags come before the style, since they can turn it into the withered look.
    if (stage_ == kWitheredStage) applyHelpState();
    if (stage_ == kDeadStage) {
        withered = true;
        return changeFruiteMcStyle(Style::Withered, true);
    }
    const int remaining = Tools::secondsUntil(endTime_);
    if (remaining >= 1 && helpState_ < 1) openFruitTreeCountDown();
    changeFruiteMcStyle(styleFor(remaining, cycleSeconds_), true);
    // Fruits are elements of the loaded clip, so hiding them has to follow the style change.
    hidePickedFruits(fruitsLeft);
}

void FruitTree::applyHelpState() {
    if (helpState_ == kMayAskHelp && endTime_ == 0) {
        withered = mayAskHelp = true;
    } else if (helpState_ == kHelpAsked) {
        withered = helpAsked = true;
        fruitHelp();
    } else if (helpState_ > 0 && OperationValidate::validataNowSceneMe()) {
        thankPending = true;
        addThankButton();
    }
}

void FruitTree::hidePickedFruits(int fruitsLeft) {
    // Stage 2 bears 4 fruits; with 1 left, picked is 3 and the first three elements are hidden.
    int picked = fruitsOfStage(stage_) - fruitsLeft;
    for (Node* fruit : clip_->getElements()) {
        if (picked-- > 0) fruit->setVisible(false);
    }
}

void FruitTree::useConfigTimerStatr() {
    endTime_ = Tools::getServerTimer() + cycleSeconds_;
    openFruitTreeCountDown();
}

void FruitTree::openFruitTreeCountDown() {
    if (OperationValidate::validataNowSceneMe()) schedule(kCountdown, 1, [this] { updataTime(); });
}

void FruitTree::stopCountdown() { unschedule(kCountdown); }

void FruitTree::updataTime() {
    const int remaining = Tools::secondsUntil(endTime_);
    if (remaining < 1) stopCountdown();
    changeFruiteMcStyle(styleFor(remaining, cycleSeconds_));
}

void FruitTree::changeFruiteMcStyle(Style style, bool force) {
    // Force is for a change of stage or help state, which can alter the clip's name while the
    // style stays the same.
    if (style == style_ && !force) return;
    const bool bare = stage_ >= kWitheredStage && (withered || helpAsked || thankPending);
    style_ = bare ? Style::Withered : style;
    clip_->setFrameColor(colors::kWhite);
    clip_->setMovieClipDataByName(clipName());
}

std::string FruitTree::clipName() const {
    if (helpState_ > 0 && !OperationValidate::validataNowSceneMe()) {
        return format("%d_%d_0", getModelId(), kLastDrawnStage);
    }
    if (style_ == Style::Withered) return format("%d_4_0", getModelId());
    // Stage 3 reuses the drawings of stage 2: model 40001 at stage 3 and Ripe gives 40001_2_2.
    return format("%d_%d_%d", getModelId(), std::min(stage_, kLastDrawnStage), style_);
}

Node* FruitTree::harvestFruit(const Touch& touch) const {
    // The elements' boxes are in the clip's space, so the touch is brought there first.
    const Point point = clip_->convertToNodeSpace(touch.location);
    for (Node* fruit : clip_->getElements()) {
        if (fruit->isVisible() && fruit->getBoundingBox().contains(point)) return fruit;
    }
    return nullptr;
}

void FruitTree::detectionToTheNextStage() {
    const auto fruits = clip_->getElements();
    if (std::ranges::none_of(fruits, [](const Node* fruit) { return fruit->isVisible(); })) fruitIntoNextStage();
}

void FruitTree::fruitIntoNextStage() {
    resetFruiteBool();
    stage_ = std::min(stage_ + 1, kDeadStage);
    withered = stage_ >= kWitheredStage;
    // Help can be asked on reaching stage 3 while helpState_ is still -2; from stage 3 the tree
    // goes on to 4, which is withered too and starts no timer.
    mayAskHelp = stage_ == kWitheredStage && helpState_ == kMayAskHelp;
    changeFruiteMcStyle(Style::JustSet, true);
    if (!withered) useConfigTimerStatr();
}

void FruitTree::fruiteQuickSuccess() {
    stopCountdown();
    endTime_ = 0;
    changeFruiteMcStyle(Style::Ripe, true);
}

void FruitTree::resetFruiteBool() { withered = mayAskHelp = helpAsked = thankPending = false; }

void FruitTree::fruitHelp() {
    // The clip is changed first because crownPoint measures it.
    changeFruiteMcStyle(Style::Withered, true);
    if (!helpSign_) helpSign_ = add(Sprite::create("9131.png"), crownPoint());
    mayAskHelp = false;
}

void FruitTree::friendHelp(int friendId, int headNumber) {
    helpState_ = friendId;
    headNumber_ = headNumber;
    resetFruiteBool();
    removeHelpMarks();
    // At home the tree waits for the thanks before it grows; on a visit the new look is shown at
    // once, and experience is paid if this player is the helper.
    if (OperationValidate::validataNowSceneMe()) {
        thankPending = true;
        return addThankButton();
    }
    changeFruiteMcStyle(Style::JustSet, true);
    if (configModel && friendId == PlayerDataManager::getInstance()->playerId) {
        OperateDataController::getInstance()->playerIncreaseResource(ItemId::kExperience, configModel->exp,
                                                                     getPosition());
    }
}

void FruitTree::addThankButton() {
    thankButton_ = add(Node::create(), crownPoint());
    thankButton_->setScale(kHeadScale);
    Button1* button = thankButton_->add(Button1::create());
    button->setName("thank");
    button->setS9Button("ui_hd_2012.png", kThankButtonSize.width, kThankButtonSize.height);
    button->add(Sprite::create(headPicture()));
    button->clickCallback = [this] { thankFriend(); };
}

void FruitTree::thankFriend() {
    if (!thankPending) return;
    // Copied first, because the next call sets helpState_ to 0. That call also clears
    // thankPending, so a second tap ends at the check above.
    const int friendId = helpState_;
    fruitThankMailFruitGrowUp();
    SocketSendController::getInstance()->sendThankFriendHelp(HelpKind::FruitTree, getOnlyId(), friendId);
    removeHelpMarks();

    Sprite* head = add(Sprite::create(headPicture()), crownPoint());
    head->setScale(kHeadScale);
    head->runAction(act::sequence(act::fadeOut(1), act::removeSelf()));
}

void FruitTree::fruitThankMailFruitGrowUp() {
    resetFruiteBool();
    helpState_ = kNoHelpPending;
    useConfigTimerStatr();
    // Redraws now; the countdown's first tick comes a second later.
    updataTime();
}

void FruitTree::removeHelpMarks() {
    removeChild(helpSign_);
    removeChild(thankButton_);
    helpSign_.reset();
    thankButton_.reset();
}

std::string FruitTree::headPicture() const { return format("ui_hd_1043_%d.png", headNumber_); }

Point FruitTree::crownPoint() const { return {0, getBuildingRect().size.height * 0.6f}; }

Rect FruitTree::getBuildingRect() const { return clipRectOf(clip_); }

void FruitTree::upDataBuildingState() {
    placementValid = fitsHere();
    if (placementValid) {
        twinkleAction();
        return;
    }
    // Ends a twinkle that may be under way and undoes its scale and colour before the blocked tint
    // goes on.
    stopAllActions();
    setScale(1);
    setColor(colors::kWhite);
    clip_->setFlash(false);
    clip_->setFrameColor(kBlockedTint);
}

bool FruitTree::twinkleAction() {
    if (BuildingBase::twinkleAction()) {
        clip_->setFrameColor(colors::kWhite);
        clip_->setFlash(true);
    }
    return false;
}

bool FruitTree::closeDrag() {
    BuildingBase::closeDrag();
    clip_->setFlash(false);
    clip_->setFrameColor(colors::kWhite);
    return true;
}

void FruitTree::rotataion() {
    BuildingBase::rotataion();
    clip_->setScaleX(facing());
}

void FruitTree::playSelectEffect() {
    BuildingBase::playSelectEffect();
    CommonTools::playSoundEffect("shumu1.mp3");
}

bool FruitTree::removeBuilding() {
    const bool big = getModelId() == 40001 || getModelId() == 40003;
    CommonTools::playSoundEffect(big ? "big_pine_saw_fall_01.mp3" : "small_pine_axe_fall_01.mp3");
    return BuildingBase::removeBuilding();
}
