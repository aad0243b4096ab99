/*
 * Runs one animal's life through three states, with a one-second tick for time and the end of each
 * clip for movement. Feeding or a server time sets ripeTime_, and updataTime() counts remaining_
 * down from it until the animal turns ripe. While it grows, the same tick counts the wait before a
 * walk, and clipEnded() then decides whether to walk on, eat again or rest. State, clip and the
 * flags wandering_ and walking_ have to change together, which is why changes mostly go through
 * changeStage().
 */
#include "map/animals/AnimalBase.h"

#include "component/MovieClip.h"
#include "data/GameEvents.h"
#include "data/OperationValidate.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/objects/BuildingBase.h"
#include "map/paths/Walking.h"

namespace {

// Models from kChicken up to this one play clips of their own; others borrow those of
// kStandInModel.
constexpr int kLastModelWithClips = 20005;
constexpr int kStandInModel = 20004;
// Indexed by the number of the ClipKind, so Eat, which is 4, has 3 variants. Slots 0 and 5 belong
// to no kind; a new kind needs its entry here.
constexpr std::array kVariantsOfKind{0, 2, 2, 2, 3, 1, 1, 1};
constexpr float kWalkSpeed = 20;  // points a second
constexpr int kExtraDashes = 4;
constexpr float kDashPause = 0.05f;

float restBetweenClips() { return static_cast<float>(Tools::pxRandom(5) + 30.0 / 11); }

// A coordinate along one side of the pen, drawn towards the front corner.
int alongSide(int drawn, int least, int side) {
    // With side 190, least 10 and 150 drawn, a limit draw of 100 gives 90, so the value is
    // replaced; a fresh draw of 60 makes it 50. The redraw can fall below least, and the floor of
    // 20 catches that.
    int value = std::max(drawn, least);
    if (value > Tools::pxRandom(side) - 10) value = Tools::pxRandom(side) - 10;
    return std::max(value, 20);
}

}  // namespace

bool AnimalBase::init(int model) {
    Sprite::init("empty.png");
    setAnimalModelId(model);
    // The event reaches every animal that listens, so each one compares the id with its own.
    listen(events::kOpenAnimalProgress, [this](const Event& event) {
        if (event.valueOr(0) == onlyId) stopAnimalMove();
    });
    listen(events::kCloseAnimalProgress, [this](const Event& event) {
        if (event.valueOr(0) == onlyId && state_ == State::Growing) enableWandering();
    });
    // Clips elsewhere report their end through the same event; without the comparison a stranger's
    // clip would drive this animal.
    listen(events::kMovieClipPlayOver, [this](const Event& event) {
        if (clip_ && event.object<MovieClip>() == clip_) clipEnded();
    });
    return true;
}

void AnimalBase::setAnimalModelId(int model) {
    modelId = model;
    config = Tools::seekConfigModel(TableName::kAnimals, model);
    // Without a config row the derived fields keep their values and no clip is made, so other
    // methods check clip_ for null.
    if (!config) return;
    // The config gives minutes: a time of 20 becomes 1200 seconds.
    growthSeconds = config->time * 60;
    fedId = config->fedId;
    productId = config->productId;
    areaId = config->areaId;
    if (!clip_) clip_ = add(MovieClip::create());
    clip_->setCascadeColor(true);
    playClip(ClipKind::Idle, MovieClip::kLoop);
}

void AnimalBase::setPen(int rows, int columns, Size size) {
    penRows_ = rows;
    penColumns_ = columns;
    penSize_ = size;
}

void AnimalBase::playClip(ClipKind kind, int playCode, float delay) {
    if (!clip_) return;
    // Model 20010 lies above the range, so its eating clip is looked up as "20004_4".
    const int model = modelId >= ModelId::kChicken && modelId <= kLastModelWithClips ? modelId : kStandInModel;
    const std::string name =
        walking::pickVariant(format("%d_%d", model, kind), kVariantsOfKind[static_cast<size_t>(kind)]);
    // With no name found, the clip that is running goes on.
    if (name.empty()) return;
    clip_->stop();
    clip_->setMovieClipDataByName(name);
    if (delay > 0) {
        clip_->play_delay(delay, playCode);
    } else {
        clip_->play(playCode);
    }
}

// Without the clip, the wandering flags and running actions stay untouched too, so the caller sees
// to those, as AnimalHouse::addAnimal() does.
void AnimalBase::changeStage(State state, bool withClip) {
    state_ = state;
    if (withClip) changeMovieClip();
}

void AnimalBase::changeMovieClip() {
    if (state_ == State::Growing) {
        playClip(ClipKind::Eat, MovieClip::kOnce);
        return enableWandering();
    }
    // Ends a walk in progress. The walk's closing step is cut off with it, so walking_ must be
    // cleared by hand.
    stopAllActions();
    wandering_ = walking_ = false;
    playClip(state_ == State::Ripe ? ClipKind::Ripe : ClipKind::Idle, MovieClip::kOnce, restBetweenClips());
}

bool AnimalBase::addAnimalForage(int itemId) {
    if (itemId != fedId) return false;
    // An absolute server time: fed at 5000 with 1200 seconds to grow, the animal is ripe at 6200.
    // remaining_ must be set before the tick starts, since updataTime() ripens at zero.
    ripeTime_ = Tools::getServerTimer() + growthSeconds;
    remaining_ = static_cast<int>(Tools::getSystemTimeDifference(ripeTime_));
    changeStage(State::Growing, true);
    startTick();
    return true;
}

int AnimalBase::harvestAnimal() {
    if (state_ != State::Ripe) return 0;
    unschedule("tick");  // after a speed-up it would ripen the animal again
    // Set directly, because changeStage() with its clip would start the idle clip in place of the
    // harvest clip. Idling follows from clipEnded().
    state_ = State::Hungry;
    playClip(ClipKind::Harvested, MovieClip::kOnce);
    return modelId;
}

void AnimalBase::setHarvestDuration(int ripeTime) {
    ripeTime_ = ripeTime;
    remaining_ = static_cast<int>(Tools::getSystemTimeDifference(ripeTime));
    // Run at once, so that a time already past ripens the animal now and no tick is started for
    // it.
    updataTime();
    if (state_ == State::Growing && OperationValidate::validataNowSceneMe()) startTick();
}

// A tick already scheduled goes on; its next run finds remaining_ at 0, stops itself and tells the
// guide.
void AnimalBase::speedUp() {
    ripeTime_ = remaining_ = 0;
    changeStage(State::Ripe, true);
}

void AnimalBase::startTick() {
    schedule("tick", 1, [this] { updataTime(); });
}

void AnimalBase::updataTime() {
    if (remaining_ <= 0) {
        unschedule("tick");
        changeStage(State::Ripe, true);
        NewbieGuideController::getInstance()->playAnimalChengshu(onlyId);
        NewbieGuideController::getInstance()->playAnimalChengshu2(onlyId);
        return;
    }
    if (state_ != State::Growing) changeStage(State::Growing, true);
    // Clearing wandering_ lets enableWandering() draw a new wait after this walk.
    if (wandering_ && ++waited_ >= waitTarget_) {
        waited_ = 0;
        wandering_ = false;
        walkToRandomPoint(0);
    }
    remaining_ = static_cast<int>(Tools::getSystemTimeDifference(ripeTime_));
}

void AnimalBase::enableWandering() {
    // Each eating clip that ends calls this again; without the early return the wait would start
    // over each time and a walk might never come.
    if (wandering_) return;
    wandering_ = true;
    waitTarget_ = Tools::pxRandom(5) + 5;
    waited_ = 0;
}

void AnimalBase::stopAnimalMove() {
    if (state_ != State::Growing) return;
    stopAllActions();
    wandering_ = walking_ = false;
}

Point AnimalBase::randomAnimalPoint() const {
    // Two coordinates along the pen's sides are turned into a point on the slanted ground. With u
    // 100, v 60 and a pen 300 wide, the point is (190, 80).
    const int sideA = penColumns_ * 60 - 50, sideB = penRows_ * 60 - 10;
    const int drawnA = Tools::pxRandom(sideA), drawnB = Tools::pxRandom(sideB);
    const auto v = static_cast<float>(alongSide(drawnB, 30, sideB));
    const auto u = static_cast<float>(alongSide(drawnA, 10, sideA));
    return {u - v + penSize_.width / 2, (u + v) / 2};
}

void AnimalBase::walkToRandomPoint(float pause) {
    stopAllActions();
    const Point target = randomAnimalPoint(), way = target - getPosition();
    setScaleX(way.x > 0 ? -1 : 1);
    playClip(way.y > 0 ? ClipKind::WalkUp : ClipKind::WalkDown, MovieClip::kOnce);
    walking_ = true;
    // The longer axis sets the time: a way of (60, -40) takes 3 seconds.
    const float seconds = std::max(std::abs(way.x), std::abs(way.y)) / kWalkSpeed;
    runAction(act::sequence(act::delay(pause), act::moveTo(seconds, target), act::call([this] { walking_ = false; })));
}

void AnimalBase::playAnimalJX() {
    waited_ = 0;
    // One walk starts now and clipEnded() adds four more, so the animal makes five dashes.
    dashesLeft_ = kExtraDashes;
    walkToRandomPoint(kDashPause);
}

void AnimalBase::clipEnded() {
    if (dashesLeft_ > 0) {
        --dashesLeft_;
        return walkToRandomPoint(kDashPause);
    }
    // Ends the run once; -1 then keeps later clip ends out of this branch.
    if (dashesLeft_ == 0) {
        dashesLeft_ = -1;
        waitTarget_ = Tools::pxRandom(5) + 6;
        stopAllActions();
        walking_ = false;
    }
    // A walk can outlast its clip, so the clip is repeated until the move has cleared walking_.
    if (state_ == State::Growing && walking_) return clip_->play(MovieClip::kOnce);
    changeMovieClip();
}

void AnimalBase::canBePlaced(bool ok) {
    if (clip_) clip_->setColor(ok ? colors::kWhite : BuildingBase::kBlockedTint);
}

bool AnimalBase::containsTouchLocation(const Touch& touch) const {
    return clip_ && walking::touchesFigure(touch, *clip_, *clip_);
}
