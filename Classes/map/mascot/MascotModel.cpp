/*
 * Runs the figure as a cycle of clips, timers and steps. When a clip ends, clipEnded sets the
 * "roam" timer, which picks either another idle pose or a walk; a walk repeats mascotModelWalk and
 * singleStepMoveOver until its path is empty. stopMove breaks this cycle before a drag, a tap or a
 * job, and the end of the next clip starts it again. cell_ is the figure's place on the grid, and
 * is brought up to date from the position when a walk stops or ends.
 */
#include "map/mascot/MascotModel.h"

#include "component/MovieClip.h"
#include "component/SpriteAutoRemove.h"
#include "component/Ui.h"
#include "data/EventManager.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "map/objects/BuildingBase.h"
#include "map/paths/Walking.h"
#include "net/SocketSendController.h"

namespace {

constexpr int kRoamingLevel = 10;
constexpr float kSecondsPerStep = 1.5f;
// Larger than depth::kMark, the highest z order in MapDepth.h, and still within a 32-bit int.
constexpr int kDepthInHand = 1410065407;
constexpr Point kCellMiddle{0, 30};
constexpr int kWave = 14, kLookAround = 16;
constexpr int kCarriedKind = 2, kDozingKind = 13;
constexpr float kBubbleScale = 0.5f;
constexpr float kSpeechWidth = 225;

// Where the figure stands beside a building in the guide: a shift of the point, then of the cell.
struct GuidePlace {
    int modelId;
    Point shift;
    GridCell step;
};
constexpr GuidePlace kUsualPlace{0, {100, 0}, {}};
constexpr std::array<GuidePlace, 5> kGuidePlaces{{
    {ModelId::kLand, {-60, 60}, {}},
    {ModelId::kChickenCoop, {60, 10}, {-1, 3}},
    {ModelId::kAchievementBoard, {-220, -20}, {-1, 2}},
    {ModelId::kBarn, {-120, 0}, {}},
    {ModelId::kAdvertBoard, {130, 30}, {}},
}};

bool oldEnough() { return PlayerDataManager::getInstance()->level >= kRoamingLevel; }

void report(GridCell cell) {
    SocketSendController::getInstance()->sendUpdataMascotModelPoint(-1, -1, cell.row, cell.column);
}

}  // namespace

bool MascotModel::init() {
    setName("mascot");
    setCascadeColor(true);
    setCascadeOpacity(true);
    clip_ = add(MovieClip::create("999_1_0"));
    clip_->setCascadeColor(true);
    clip_->setCascadeOpacity(true);
    listen(events::kMovieClipPlayOver, [this](const Event& event) {
        // The event reports clips of other objects too, so the sender is compared with the
        // figure's own clip.
        if (event.object<MovieClip>() == clip_) clipEnded();
    });
    scheduleOnce("roam", 1, [this] { randomMoveTime(); });
    setMascotModeAction(MascotAction::kExpression);
    return true;
}

// Clip names join kind and variant: kind 2 with variant 1 is "999_2_1".
void MascotModel::playClip(int kind, int variant, int playCode) {
    clip_->setMovieClipDataByName(format("999_%d_%d", kind, variant));
    clip_->play(playCode);
}

void MascotModel::setMascotModeAction(int action, bool mirror) {
    using namespace MascotAction;
    clip_->setOpacity(255);
    switch (action) {
        case kWalk:
            // The loop is started only on the first step of a walk; restarting it for each step
            // would make the legs jump.
            if (action_ != kWalk) playClip(kWalk, 0, MovieClip::kLoop);
            clip_->setScaleX(mirror ? -1 : 1);
            break;
        case kExpression: playExpression(); break;
        case kDoze:
        // The two actions share one kind: 130 gives "999_13_0" and 131 gives "999_13_1".
        case kWake: playClip(kDozingKind, action - kDoze, MovieClip::kOnce); break;
        case kPickedUp: playClip(kCarriedKind, 0, MovieClip::kLoop); break;
        case kDropped: playClip(kCarriedKind, 1, MovieClip::kOnce); break;
        default:
            // Here the action number is itself the clip kind. Other numbers play nothing but are
            // still recorded in action_.
            if (action >= kSow && action <= kOpenRewardBox && action != kDozingKind)
                playClip(action, 0, MovieClip::kOnce);
    }
    action_ = action;
}

void MascotModel::playExpression() {
    // Below 30 is one of two expressions, 30 to 39 the wave, 40 to 94 the look around, and 95 up
    // the doze.
    const int draw = randomInt(0, 99);
    if (draw < 30) {
        playClip(MascotAction::kExpression, randomInt(0, 1), MovieClip::kOnce);
    } else if (draw < 95) {
        setMascotModeAction(draw < 40 ? kWave : kLookAround);
    } else {
        if (getParent()) stopMove();  // not yet on the farm while it is being made: there is no cell to report
        setMascotModeAction(MascotAction::kDoze);
    }
    // The nested calls have put their own number in action_. Setting it back lets touchMascot
    // treat these poses as idling and accept a tap.
    action_ = MascotAction::kExpression;
}

void MascotModel::clipEnded() {
    // Kept aside because starting the wake clip changes action_.
    const int ended = action_;
    if (ended == MascotAction::kDoze) setMascotModeAction(MascotAction::kWake);
    if (ended == MascotAction::kOpenRewardBox) EventManager::dispatchEvent(events::kMascotOpenRewardBox);
    randomTime();
}

void MascotModel::setMascotModelPoint(int row, int column) {
    stopAllActions();
    // Comes before the new cell is set: the pose may turn out to be a doze, whose stopMove
    // overwrites cell_ from the old position.
    setMascotModeAction(MascotAction::kExpression);
    cell_ = {row, column};
    setPosition(Tools::convertRowColumnPoint(row, column) + kCellMiddle);
    setZOrder(walking::depthAt(cell_));
}

void MascotModel::mascotExectionState(int action, Point at) {
    stopMove();
    setPosition(at);
    takeCellUnderFeet();
    setZOrder(walking::depthAt(cell_));
    clip_->setScaleX(1);
    setMascotModeAction(action);
}

void MascotModel::takeCellUnderFeet() { cell_ = Tools::convertBuildingPointRowColumn(getPosition()); }

// Stopping the actions also drops the pending singleStepMoveOver, so the rest of the path is not
// walked. The smoothing starts afresh from the present cell, with only its step kept.
void MascotModel::stopMove() {
    stopAllActions();
    takeCellUnderFeet();
    smoothing_ = {.last = cell_, .step = smoothing_.step};
    report(cell_);
    unschedule("roam");
}

void MascotModel::randomTime() {
    // During a drag no timer is set, so the figure cannot walk out of the hand. One already
    // waiting is left to run.
    if (!isScheduled("roam") && !dragMode_) scheduleOnce("roam", 0.1f, [this] { randomMoveTime(); });
}

void MascotModel::randomMoveTime() {
    // No new timer is set here; the next chance comes when another clip ends.
    if (!oldEnough() || !roaming) return;
    if (Tools::pxRandom(100) >= 50) return setMascotModeAction(MascotAction::kExpression);
    randomFindPath();
}

void MascotModel::randomFindPath() {
    const GridCell goal = walking::randomVisibleCell();
    // The goal is held inside the grid, since a visible cell may lie beyond its edge. The finder
    // takes column before row.
    path_ = finder_.initMap(cell_.column, cell_.row, std::clamp(goal.column, 0, grid::kColumns - 1),
                            std::clamp(goal.row, 0, grid::kRows - 1), false);
    // The path runs from the goal back to the figure's own cell, so fewer than two entries leave
    // nowhere to walk.
    if (path_.size() < 2) return setMascotModeAction(MascotAction::kExpression);
    path_.pop_back();  // the cell it stands on
    // The goal is reported before the first step, not on arrival.
    report(path_.front());
    mascotModelWalk();
}

void MascotModel::mascotModelWalk() {
    const Point target = Tools::getOptimizationPath(smoothing_, path_);
    setZOrder(walking::depthAt(Tools::convertBuildingPointRowColumn(getPosition())));
    setMascotModeAction(MascotAction::kWalk, target.x <= getPositionX());
    // A target equal to the present position takes no time, so the figure does not tread on the
    // spot for 1.5 seconds.
    runAction(act::sequence(act::moveTo(target == getPosition() ? 0 : kSecondsPerStep, target),
                            act::call([this] { singleStepMoveOver(); })));
}

void MascotModel::singleStepMoveOver() {
    if (!path_.empty()) return mascotModelWalk();
    setMascotModeAction(MascotAction::kExpression);
    takeCellUnderFeet();
    randomTime();
}

bool MascotModel::detectionTouchElements(const Touch& touch) const {
    return walking::touchesFigure(touch, *this, *clip_);
}

void MascotModel::touchMascot() {
    // Work, dozing and being carried are not interrupted; the player gets a tip instead.
    if (action_ != MascotAction::kWalk && action_ != MascotAction::kExpression)
        return GameUILayer::showTip("mascotTips");
    stopMove();
    setMascotModeAction(MascotAction::kExpression);
}

void MascotModel::setDragAndDrogState(bool on) {
    // A repeated call with the same state is ignored, so the pick-up or drop is not played twice.
    if (!oldEnough() || on == dragMode_) return;
    dragMode_ = on;
    if (on) {
        setZOrder(kDepthInHand);
        setMascotModeAction(MascotAction::kPickedUp);
    } else {
        drop();
    }
    // Needed both ways: picking up ends a walk in progress and fixes cell_ as the place to return
    // to; dropping reports the cell where the figure ended up.
    stopMove();
}

void MascotModel::drop() {
    dragOffset = {};
    setMascotModeAction(MascotAction::kDropped);
    clip_->setColor(colors::kWhite);
    // On a taken cell or on water the figure goes back to cell_, which still holds the place it
    // was lifted from. Elsewhere it stays and takes the cell below it.
    if (dropState == DropState::Taken || dropState == DropState::Water) {
        setPosition(Tools::convertRowColumnPoint(cell_.row, cell_.column));
        GameUILayer::showTip(dropState == DropState::Taken ? "mascotModelDragPut1" : "mascotModelDragPut2");
    } else {
        takeCellUnderFeet();
    }
    setZOrder(walking::depthAt(cell_));
}

void MascotModel::newbieGuideMascotFlip(bool mirrored) { clip_->setScaleX(mirrored ? -1 : 1); }

void MascotModel::newbieGuidePromptContent(const std::string& text) {
    // bubble_ is weak, so a bubble that has been destroyed is simply built again on the next
    // speech.
    if (!bubble_) {
        // The picture is drawn about the node's origin, which stands beside the figure's head.
        auto* bubble = add(SpriteAutoRemove::create("90050.png"));
        bubble->setAnchorPoint(anchor::kBottomLeft);
        bubble->setScale(kBubbleScale);
        bubble_ = bubble;
        Label* speech = add(CommonTools::addLabel3("", 20, kTextFont, CommonTools::getColor(4)));
        speech->setDimensions({kSpeechWidth, 0});
        speech->setAlignment(Align::Center);
        speech_ = speech;
    }
    const Size figure = clip_->getClipSize();
    // Scaled from the figure: a clip 100 by 100 puts the bubble at (160, 120).
    bubble_->setPosition(figure.width * 1.6f, figure.height * 1.2f);
    bubble_->setVisible(true);
    speech_->setPosition(bubble_->getPosition() + Point(0, 10));
    speech_->setString(text);
    speech_->setVisible(true);
}

void MascotModel::newbieGuidePromptNoView() {
    if (!bubble_) return;
    bubble_->setVisible(false);
    speech_->setVisible(false);
}

void MascotModel::newbieGuideSetMascotModelPoint(const BuildingBase* building) {
    if (!building) return;
    const auto listed = std::ranges::find(kGuidePlaces, building->getModelId(), &GuidePlace::modelId);
    const GuidePlace& place = listed == kGuidePlaces.end() ? kUsualPlace : *listed;
    // The shift applies before the point becomes a cell, the step after it: a chicken coop at
    // (500, 300) is looked up at (560, 310), then moved one row down in number and three columns
    // up.
    const GridCell cell = Tools::convertBuildingPointRowColumn(building->getPosition() + place.shift);
    setMascotModelPoint(cell.row + place.step.row, cell.column + place.step.column);
}
