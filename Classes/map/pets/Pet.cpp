/*
 * Drives a pet as a loop: a timer calls randomPetState, which may start a walk, petPathfindingMove
 * and singleStepMoveOver take it cell by cell, arrive reports the cell, and petMoveOverHandler
 * decides what follows. Hunger runs beside this on a second timer that only sets flags, read when
 * petMoveOverHandler next runs. Several flags serve once and are cleared as they are read, so the
 * order of the tests matters. The house holds the state of the lunch box, and the server is told
 * of arrivals, meals and collections.
 */
#include "map/pets/Pet.h"

#include <utility>

#include "component/CommonTools.h"
#include "component/MovieClip.h"
#include "data/GameEvents.h"
#include "data/MapDataManager.h"
#include "data/OperationValidate.h"
#include "data/Tools.h"
#include "map/actions/OperateDataController.h"
#include "map/paths/Walking.h"
#include "map/pets/PetHouse.h"
#include "net/SocketSendController.h"

namespace {

constexpr int kRoamingPause = 45;
constexpr float kSecondsToLunchBox = 0.5f;
constexpr int kClipFrameRate = 60;

float secondsPerStep(int modelId) {
    if (modelId == 20006 || modelId == 20007) return 1.5f;
    return modelId == 20008 || modelId == 20009 || modelId == 20012 ? 1.f : 0.5f;
}

int longPause() { return Tools::pxRandom(100) + 15; }

}  // namespace

bool Pet::init(int modelId, int onlyId, int houseId) {
    modelId_ = modelId;
    onlyId_ = onlyId;
    houseId_ = houseId;
    setCascadeColor(true);
    setCascadeOpacity(true);
    setAnchorPoint(anchor::kBottom);
    clip_ = add(MovieClip::create());
    clip_->setCascadeColor(true);
    clip_->setCascadeOpacity(true);
    setLook(Look::Running);
    clip_->setPositionX(clip_->getClipSize().width / 2);
    // Fires for every clip, hence the test for its own. An idle pose that has played once starts
    // the timer for the next state, then loops until that timer ends.
    listen(events::kMovieClipPlayOver, [this](const Event& event) {
        if (event.object<MovieClip>() != clip_) return;
        openRandomChangeState(longPause());
        clip_->play(MovieClip::kLoop);
    });
    return true;
}

// Looked up by id at each call, so no pointer to the house is kept. It is null when the id is
// unknown or names something else, and callers must check.
PetHouse* Pet::house() const {
    return dynamic_cast<PetHouse*>(MapDataManager::getInstance()->getMapMaterial(houseId_));
}

const ConfigFileModel* Pet::getPetConfig() const { return CommonTools::getCurrentModel(modelId_); }

void Pet::setLook(Look look) {
    look_ = look;
    // The look's number is part of the clip name: model 20006 running is "20006_3", while idle
    // becomes "20006_2_0" or "20006_2_1".
    const std::string name = format("%d_%d", modelId_, look);
    const std::string clip = look == Look::Idle ? walking::pickVariant(name, 2) : name;
    clip_->setMovieClipDataByName(clip);
    clip_->setFrameRate(kClipFrameRate);
    // An idle pose plays once; without one the pet loops nothing, as in every other look.
    clip_->play(look == Look::Idle && !clip.empty() ? MovieClip::kOnce : MovieClip::kLoop);
    if (look == Look::Idle) setContentSize(clip_->getClipSize());
}

void Pet::canBePlaced(bool ok) { clip_->setColor(ok ? colors::kWhite : BuildingBase::kBlockedTint); }

// Without `place` only the cell and the depth change, and the picture stays where it is.
void Pet::setPetRowColum(int row, int column, bool place) {
    cell_ = {row, column};
    if (place) setPosition(Tools::convertRowColumnPoint(row, column));
    setZOrder(walking::depthAt(cell_));
}

void Pet::setPetHungerTimer(int hungerEnd) {
    hungerEnd_ = hungerEnd;
    logLine("petHungetTime - petHungetTime %d", static_cast<int>(Tools::getSystemTimeDifference(hungerEnd)));
    randomPetState();
    startHungerCountdown();
}

// Checks once a second and stops itself when the time is over. It doesn't interrupt a walk: the
// pet acts on the flags when petMoveOverHandler next runs.
void Pet::startHungerCountdown() {
    schedule("hunger", 1, [this] {
        if (static_cast<int>(Tools::getSystemTimeDifference(hungerEnd_)) >= 0) return;
        unschedule("hunger");
        status_ = Status::Hungry;
        hungerJustEnded_ = true;
        readyToCollect_ = false;
    });
}

void Pet::setPetIsHarvest() {
    readyToCollect_ = true;
    status_ = Status::Fed;
    petMoveOverHandler();
}

void Pet::randomPetState() {
    // This comes before the test below because a fed pet is already ready to collect but must
    // still run off once after its meal.
    if (std::exchange(runNext_, false)) {
        setLook(Look::Running);
        return randomMove(false);
    }
    if (readyToCollect_) return;
    // Of 99 equally likely draws, 0 to 28 walk, 29 to 58 run and 59 to 98 idle. An idle pet gets
    // its next timer from the end of its clip.
    const int draw = randomInt(0, 98);
    setLook(draw <= 28 ? Look::Walking : draw <= 58 ? Look::Running : Look::Idle);
    if (look_ != Look::Idle) randomMove(false);
}

// A pending timer is kept, so repeated calls don't put off the next state. The wait is in tenths
// of a second: a draw of 30 gives (30 + 15) / 10 = 4.5 seconds. Eating and waiting poses are left
// as they are.
void Pet::openRandomChangeState(int spread) {
    if (isScheduled("state")) return;
    if (look_ != Look::Eating && look_ != Look::Waiting) setLook(Look::Idle);
    scheduleOnce("state", static_cast<float>(Tools::pxRandom(spread) + 15) / 10, [this] { randomPetState(); });
}

void Pet::finishMeal() {
    eatOnNextMove_ = false;
    if (PetHouse* own = house()) own->petEatFeed(onlyId_);
    SocketSendController::getInstance()->sendPetEatFeed(onlyId_, houseId_);
}

// Has a side effect: the first move after a meal empties the box and reports the meal, even if the
// house is then the goal.
GridCell Pet::chooseGoal(bool home) {
    GridCell goal{Tools::pxRandom(grid::kRows), Tools::pxRandom(grid::kColumns)};
    PetHouse* own = house();
    if (eatOnNextMove_) {
        goal = walking::randomVisibleCell();
        finishMeal();
    }
    return home && own ? GridCell{own->buildingData.currentRow, own->buildingData.currentColumn} : goal;
}

void Pet::randomMove(bool home) {
    // The old walk and the pending timer must both go first, or they would drive the pet alongside
    // the new path.
    stopAllActions();
    unschedule("state");
    stepping_ = false;
    const GridCell goal = chooseGoal(home);
    path_ = finder_.initMap(cell_.column, cell_.row, goal.column, goal.row, false);
    // A way home is searched again through obstacles, since the house itself may stand on blocked
    // cells. A random goal gets no second try.
    if (path_.empty() && home) path_ = finder_.initMap(cell_.column, cell_.row, goal.column, goal.row, true);
    if (path_.empty()) return home ? petMoveOverHandler() : escapeIfBoxedIn();

    path_.pop_back();  // the cell it stands on
    if (home && (path_.empty() || path_.front() != goal)) {
        // The search ended short of the house: the last step goes to it all the same.
        logLine("我来补齐");
        path_.insert(path_.begin(), goal);
    }
    if (path_.empty()) return petMoveOverHandler();
    petPathfindingMove();
}

// With nowhere to go the pet hops to a free cell, and tries again from its timer.
void Pet::escapeIfBoxedIn() {
    const MapDataManager* map = MapDataManager::getInstance();
    bool crowded = false;
    // Looks at the pet's own cell and its eight neighbours; one value above 0 is enough to hop.
    for (int row = cell_.row - 1; row <= cell_.row + 1; ++row) {
        for (int column = cell_.column - 1; column <= cell_.column + 1; ++column)
            crowded |= map->getMapValue(row, column) > 0;
    }
    if (crowded || !grid::contains(cell_.row, cell_.column)) {
        const GridCell free = map->getRandomClearing();
        if (free.row >= 0) setPetRowColum(free.row, free.column, true);
    }
    // randomPetState does nothing for a pet that is ready to collect, so such a pet needs this
    // flag for the timer to move it again.
    runNext_ = readyToCollect_;
    openRandomChangeState(kRoamingPause);
}

void Pet::petPathfindingMove() {
    const Point target = Tools::convertRowColumnPoint(path_.back().row, path_.back().column);
    float seconds = secondsPerStep(modelId_);
    // A level step takes twice as long, and running halves the result: model 20006 needs 1.5
    // seconds, 3 when level, and 1.5 when running level.
    if (target.y == getPositionY()) seconds *= 2;
    if (look_ == Look::Running) seconds /= 2;
    stepping_ = true;
    setZOrder(walking::depthAt(cell_));
    clip_->setScaleX(getPositionX() < target.x ? 1 : -1);
    runAction(act::sequence(act::moveTo(seconds, target), act::call([this] { singleStepMoveOver(); })));
}

void Pet::singleStepMoveOver() {
    stepping_ = false;
    // The cell changes only once the step is done, so a new search starts from where the pet
    // stands. After the step to the lunch box the path is empty and the cell stays.
    if (!path_.empty()) {
        cell_ = path_.back();
        path_.pop_back();
    }
    if (std::exchange(reRoute_, false)) return randomMove(false);
    if (!path_.empty()) return petPathfindingMove();
    arrive();
}

// At the end of its path the pet reports its cell; with a box to eat from it steps up to the box and reports again.
void Pet::arrive() {
    setZOrder(walking::depthAt(cell_));
    SocketSendController::getInstance()->sendUpdataMascotModelPoint(onlyId_, houseId_, cell_.row, cell_.column);
    // Taking the point out here ends the detour: the second arrival finds none and goes on to
    // petMoveOverHandler.
    const std::optional<Point> box = std::exchange(lunchBoxPoint_, std::nullopt);
    if (!box) return petMoveOverHandler();
    runAction(act::sequence(act::moveTo(kSecondsToLunchBox, *box - Point(clip_->getClipSize().width, 0)),
                            act::call([this] { singleStepMoveOver(); })));
}

void Pet::petMoveOverHandler() {
    const PetHouse* own = house();
    const bool served = own && own->getPetHousehaveFeed(onlyId_);
    // Tested before the hungry case so that the pet first runs to its box. When it arrives this
    // flag is gone, and the next branch lets it eat.
    if (std::exchange(hungerJustEnded_, false)) {
        if (!served) return;
        // A zero coordinate stands for no box; the pet then only runs to the house.
        if (const Point box = own->getLunchBoxPoint(onlyId_); box.x != 0 && box.y != 0) lunchBoxPoint_ = box;
        runNext_ = true;
        setLook(Look::Running);
        petGoHome(false);
    } else if (status_ == Status::Hungry && served) {
        // It eats, runs off happily, and comes home to be collected.
        status_ = Status::Fed;
        // These flags play out in turn: the timer makes it run, chooseGoal finishes the meal, the
        // next arrival sends it home, and the one after that leaves it waiting.
        readyToCollect_ = homeAfterEating_ = eatOnNextMove_ = runNext_ = true;
        setLook(Look::Eating);
        clip_->setScaleX(-1);
        openRandomChangeState(longPause());
    } else if (!readyToCollect_ || status_ != Status::Fed) {
        openRandomChangeState(kRoamingPause);
    } else if (std::exchange(homeAfterEating_, false)) {
        petGoHome(false);
    } else {
        setLook(Look::Waiting);
    }
}

void Pet::petGoHome(bool collect) {
    if (collect && readyToCollect_) return petHarvest();
    runNext_ = true;
    setLook(Look::Running);
    if (house()) randomMove(true);
}

bool Pet::touchPet(const Touch& touch) {
    if (!walking::touchesFigure(touch, *clip_, *clip_)) return false;
    CommonTools::playSoundEffect(format("pet%d.mp3", modelId_));
    if (readyToCollect_ && OperationValidate::validataNowSceneMe()) {
        petHarvest();
    } else if (stepping_) {
        // The step in progress is finished first, which keeps picture and cell together;
        // singleStepMoveOver then drops the rest of the path.
        reRoute_ = true;
    } else if (!readyToCollect_) {
        stopAllActions();
        randomPetState();
    }
    return true;
}

void Pet::petHarvest() {
    // Cleared before randomPetState, which would otherwise leave a ready pet standing. The step
    // flag must go too, as stopAllActions drops the callback that resets it.
    readyToCollect_ = homeAfterEating_ = stepping_ = false;
    status_ = Status::Collected;
    if (const ConfigFileModel* row = Tools::seekConfigModel(TableName::kAnimals, modelId_)) {
        OperateDataController::getInstance()->playerIncreaseResource(ItemId::kExperience, row->productionNum,
                                                                     getPosition());
        // The row's time is in minutes: 30 puts the next hunger 1800 seconds after the server's
        // present time. Without a row the old end stays.
        hungerEnd_ = Tools::getServerTimer() + row->time * 60;
    }
    stopAllActions();
    randomPetState();
    startHungerCountdown();
    SocketSendController::getInstance()->sendHarvestAnimal(onlyId_, houseId_);
}
