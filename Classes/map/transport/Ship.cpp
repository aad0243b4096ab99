/*
 * Takes the order ship through its round: loadingItem puts the cargo aboard, outMainScene plays
 * the cargo clip, and the end of that clip starts the voyage out. Two seconds after reaching the
 * exit, the ship sets off from another start point with glitter for its money, docks, and pays out
 * in getDingDanMoney. Taps count only while docked_ is set, and the glitter node itself marks
 * money not yet collected. setShipReward must have stored the pay before it is collected.
 */
#include "map/transport/Ship.h"

#include "component/MovieClip.h"
#include "component/Ui.h"
#include "data/GameEvents.h"
#include "data/GameIds.h"
#include "data/LayerManager.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/actions/OperateDataController.h"
#include "map/layers/EffectLayer.h"
#include "net/SocketSendController.h"
#include "social/events/ActivityData.h"

namespace {
constexpr Point kFirstStart{-3720, 1140};
constexpr Point kReturnStart{-3540, 1230};
constexpr Point kGuideStart{-2520, 540};
constexpr Point kDock{-2100, 330};
constexpr Point kExit{-420, -510};
constexpr float kSailSeconds = 11;
// The guide's start lies about 470 units from the dock, so the ship makes 94 a second, against 165
// from the usual first start.
constexpr float kGuideSailSeconds = 5;
constexpr float kSecondsAway = 2;
constexpr Point kHullAt{-80, -30};
constexpr float kMastHeight = 200;  // the top of the clip, which takes no taps
constexpr float kGlitterPause = 5;

struct Glitter {
    const char* clip;
    Point anchor;
    Point at;
    float delay;
};
constexpr Glitter kGlitters[] = {
    {"boatgold", anchor::kBottom, {0, 180}, 0.2f},   {"flashstar", anchor::kCenter, {10, 210}, 1.5f},
    {"boatgold", anchor::kBottom, {20, 170}, 0.5f},  {"flashstar", anchor::kCenter, {30, 185}, 2.5f},
    {"boatgold", anchor::kBottom, {-30, 170}, 0.7f}, {"flashstar", anchor::kCenter, {-20, 185}, 3},
};

MovieClip* addClip(Node* parent, const char* name, Point at, Point anchorPoint = anchor::kBottom, int zOrder = 0) {
    auto* clip = parent->add(MovieClip::create(name), at, zOrder);
    clip->setAnchorPoint(anchorPoint);
    return clip;
}
}  // namespace

bool Ship::init() {
    boat_ = addClip(this, "boat", kHullAt);
    boat_->play(MovieClip::kLoop);
    setContentSize(boat_->getClipSize());
    startPoint_ = kFirstStart;
    sailSeconds_ = kSailSeconds;
    listen(events::kMovieClipPlayOver, [this](const Event& event) {
        // The cargo_ test keeps an event without a clip from matching an empty cargo_.
        if (cargo_ && event.object<MovieClip>() == cargo_) sailOut();
    });
    return true;
}

bool Ship::detectionTouchElements(const Touch& touch) const {
    const Size size = boat_->getClipSize();
    // With a clip of 300 by 350, the hull is 150 high and spans -150 to 150.
    const Rect hull(-size.width / 2, 0, size.width, size.height - kMastHeight);
    return docked_ && hull.contains(convertToNodeSpace(touch.location));
}

// Must come between init, which sets the same fields, and intoMainScene, which reads them.
void Ship::shipUesrNewbieGuidePoint() {
    startPoint_ = kGuideStart;
    sailSeconds_ = kGuideSailSeconds;
}

void Ship::intoMainScene() {
    CommonTools::playSoundEffect("dingdan2.mp3");
    stopAllActions();
    setUnderWay(true);
    docked_ = false;
    setPosition(startPoint_);
    // The flag holds for one voyage. The ship stands at its start point, closed to taps, until the
    // camera's move is over; the listener then removes itself.
    if (!std::exchange(waitForCamera, false)) return sailIn();
    listen(events::kJingTouMoveOver, [this] {
        stopListening(events::kJingTouMoveOver);
        sailIn();
    });
}

void Ship::sailIn() {
    runAction(act::sequence(act::moveTo(sailSeconds_, kDock), act::call([this] { arrive(); })));
}

void Ship::arrive() {
    // Set before the event, so that its listeners find the ship docked.
    docked_ = true;
    notifications().dispatch(events::kChuanIsEnd);
    setUnderWay(false);
    if (hasMoney()) NewbieGuideController::getInstance()->dingdanYouMoney();
}

void Ship::mainSceneWait() {
    setUnderWay(false);
    setPosition(kDock);
    docked_ = true;
}

// Swaps the boat's clip for the water clip while the ship sails. A repeated call with the same
// value changes nothing, as water_ shows whether the clip exists.
void Ship::setUnderWay(bool underWay) {
    boat_->setVisible(!underWay);
    if (underWay && !water_) {
        water_ = addClip(this, "boatshui", kHullAt, anchor::kBottom, -1);
        water_->play(MovieClip::kLoop);
    } else if (!underWay && water_) {
        water_->removeFromParent();
        water_.reset();
    }
}

void Ship::loadingItem() {
    if (!cargo_) cargo_ = addClip(this, "boatbox", {5, 120});
    // A ship being loaded still lies at the dock but takes no more taps.
    docked_ = false;
}

void Ship::outMainScene() {
    if (!cargo_) return;
    sailSeconds_ = kSailSeconds;
    cargo_->play(MovieClip::kOnce);
}

void Ship::sailOut() {
    CommonTools::playSoundEffect("dingdan1.mp3");
    stopAllActions();
    setUnderWay(true);
    docked_ = false;
    runAction(act::sequence(act::moveTo(sailSeconds_, kExit), act::call([this] { turnRound(); })));
}

void Ship::turnRound() {
    cargo_->stop();
    cargo_->removeFromParent();
    cargo_.reset();
    docked_ = false;
    startPoint_ = kReturnStart;
    sailSeconds_ = kSailSeconds;
    // Unless it waits for the camera, the ship is back 24 seconds after casting off: 11 out, 2
    // away and 11 in.
    scheduleOnce("return", kSecondsAway, [this] { intoMainScene(); });
    createMoneyEffect();
}

void Ship::setShipReward(int experience, int coins, int gemKind) {
    experience_ = experience;
    coins_ = coins;
    gemKind_ = gemKind;
}

void Ship::createMoneyEffect() {
    if (hasMoney()) return;
    moneyEffect_ = ui::addNode(this, {10, -20});
    for (const Glitter& glitter : kGlitters) {
        MovieClip* clip = addClip(moneyEffect_, glitter.clip, glitter.at, glitter.anchor);
        clip->loopDelay = kGlitterPause;
        clip->play_delay(glitter.delay, MovieClip::kLoop);
    }
}

void Ship::deleteMoneyEffect() {
    if (moneyEffect_) moneyEffect_->removeFromParent();
    moneyEffect_.reset();
}

// Builds a flat list of id and amount and leaves out zero amounts. 120 coins, 30 experience and
// gem kind 2 give kCoin, 120, kExperience, 30, kGreenGem + 1, 1; during the OrderCoins activity
// the last number is 2. The four gem ids must follow one another.
std::vector<int> Ship::payOut() const {
    std::vector<int> pairs;
    if (coins_ != 0) pairs.insert(pairs.end(), {ItemId::kCoin, coins_});
    if (experience_ != 0) pairs.insert(pairs.end(), {ItemId::kExperience, experience_});
    if (gemKind_ >= 1 && gemKind_ <= 4) {
        const int gems = CommonTools::inActivity(ActivityType::OrderCoins) ? 2 : 1;
        pairs.insert(pairs.end(), {ItemId::kGreenGem + gemKind_ - 1, gems});
    }
    return pairs;
}

void Ship::getDingDanMoney() {
    const std::vector<int> pairs = payOut();
    addClip(this, "goldfall", {-10, 170}, anchor::kCenter)->play(MovieClip::kOnceAndRemove);
    const Point deck = getPosition() + Point{10, 163};
    OperateDataController::getInstance()->playerIncreaseMultiResource(pairs, deck);
    LayerManager::getInstance()->effectLayer->playDingDanHarvestEffect(deck);
    // From here on hasMoney is false, and the next turnRound can lay new glitter.
    deleteMoneyEffect();
    CommonTools::playSoundEffect("jiangli1.mp3");
    SocketSendController::getInstance()->sendGetOrderFormReward();
    NewbieGuideController::getInstance()->dingdanGetMoney();
}
