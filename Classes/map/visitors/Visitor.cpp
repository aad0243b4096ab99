/*
 * Leads a visitor to a waiting spot, keeps it busy there, and walks it off again. init chooses the
 * start and the spot, intoMainScene brings the visitor in, and mainSceneWait starts a one-second
 * timer that shows the wish bubble or sends the visitor on a short stroll. An answer through
 * visitorGetNeedItem or giveVisitorItemResult plays the reaction, whose end leads to outMainScene.
 * standing_ separates waiting from walking in, reacting and leaving, both for taps and for clips
 * that end.
 */
#include "map/visitors/Visitor.h"

#include "component/MovieClip.h"
#include "component/Ui.h"
#include "data/ConfigFileManager.h"
#include "data/GameEvents.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"

namespace {
constexpr Point kStart{-3180, 1410};
constexpr Point kGuideStart{-2150, 900};
constexpr Point kFirstSpot{-1800, 720};
constexpr Point kSecondSpot{-1560, 600};
constexpr Point kAreaOrigin{60, 60};
constexpr float kWalkSeconds = 30;
constexpr float kGuideWalkSeconds = 3;
constexpr float kClipScale = 0.8f;
constexpr float kStrollSpeed = 100;
constexpr int kBubbleChance = 70;
constexpr std::string_view kWaitTick = "wait";

bool inVisitorStep() { return NewbieGuideController::getInstance()->isStep(GuideStep::Visitor); }

// A distance along one side of the waiting area, kept off its edges.
int withinSide(int drawn, int side) {
    if (drawn > Tools::pxRandom(side) - 10) drawn = Tools::pxRandom(side) - 10;
    return std::max(drawn, 30);
}
}  // namespace

bool Visitor::init(int look, int onlyId) {
    look_ = look;
    onlyId_ = onlyId;
    marker_ = ui::addPicture(this, "1037.png");
    marker_->setVisible(false);
    clip_ = add(MovieClip::create());
    clip_->setMcScale(kClipScale);
    clip_->setAnchorPoint(anchor::kBottom);
    changeMoiveCilpFlash(Pose::Walking, MovieClip::kLoop, 0);

    const size_t others = MapDataManager::getInstance()->visitorList.size();
    logLine("New Visitor Len:%d", others);
    const Point offset = waitRandomMovePoint() - kAreaOrigin;
    startPoint_ = kStart;
    // An empty list gives the first spot, any other the second; an offset of (0, 10) turns the
    // first into (-1800, 730).
    waitingPoint_ = (others == 0 ? kFirstSpot : kSecondSpot) + offset;
    // Though hidden, the marker remembers the offset last walked to; stroll measures its next way
    // from there.
    marker_->setPosition(offset);
    walkSeconds_ = kWalkSeconds;
    listen(events::kMovieClipPlayOver, [this](const Event& event) {
        if (event.object<MovieClip>() == clip_) clipOver();
    });
    return true;
}

// Overwrites what init has set, so it must run after init and before intoMainScene. The short time
// holds for one walk; visiMoveToMainSceneOver puts the 30 seconds back.
void Visitor::useNewbieGuideInitPoint() {
    waitingPoint_ = kFirstSpot;
    startPoint_ = kGuideStart;
    walkSeconds_ = kGuideWalkSeconds;
}

Point Visitor::waitRandomMovePoint() {
    const int along = Tools::pxRandom(180);
    const int across = Tools::pxRandom(120);
    const int v = withinSide(std::max(across, 30), 120);
    const int u = withinSide(std::max(along, 10), 180);
    // Turns distances along the two sides of the area into a slanted map point: u = 100 and v = 40
    // give (60, 70), from which the callers subtract kAreaOrigin to get (0, 10).
    return {u - v, (u + v) / 2};
}

Rect Visitor::getBuildingRect() const {
    const Size size = clip_->getClipSize();
    return {{-size.width / 2, 0}, size};
}

bool Visitor::detectionTouchElements(const Touch& touch) const {
    return standing_ && getBuildingRect().contains(convertToNodeSpace(touch.location));
}

// Returns false when there is no data under the built name; the clip then keeps what it had.
bool Visitor::setClip(Pose pose, int variant) {
    const std::string name = format("guest%d_%d_%d", look_, pose, variant);
    if (!ConfigFileManager::getInstance()->getMcDataByName(name)) return false;
    clip_->setMovieClipDataByName(name);
    return true;
}

// Two draws: a waiting pose ends on either variant, a walk or a reaction on its first variant when it has one.
void Visitor::changeMoiveCilpFlash(Pose pose, int playCode, float delay) {
    constexpr int kDraws = 2;
    for (int left = kDraws; left > 0; --left) {
        const int variants = pose == Pose::Waiting ? kDraws : left;
        const auto variant = static_cast<int>(randomUnit() * static_cast<float>(variants));
        if (setClip(pose, variant)) clip_->play_delay(delay, playCode);
    }
}

void Visitor::intoMainScene() {
    standing_ = false;
    setClip(Pose::Walking, happy_);
    setScaleX(1);
    setPosition(startPoint_);
    auto* guide = NewbieGuideController::getInstance();
    // Visitors that are already on their way when the farm is entered are the first detection's to place.
    const bool introduced = inVisitorStep() && !guide->isFirstDetection;
    if (introduced) guide->visitorIntoScene();  // the camera turns to it; its move ends a frame later at the soonest
    clip_->stop();
    // The exchange stands first in the test, so the flag is cleared for an introduced visitor too.
    if (!std::exchange(waitForCamera, false) && !introduced) return walkIn();
    listen(events::kJingTouMoveOver, [this] {
        stopListening(events::kJingTouMoveOver);
        walkIn();
    });
}

void Visitor::walkIn() {
    clip_->play(MovieClip::kLoop);
    runAction(
        act::sequence(act::moveTo(walkSeconds_, waitingPoint_), act::call([this] { visiMoveToMainSceneOver(); })));
}

void Visitor::visiMoveToMainSceneOver() {
    walkSeconds_ = kWalkSeconds;
    // Puts the visitor in its waiting state first, so that listeners to the two events find it
    // standing.
    mainSceneWait();
    if (inVisitorStep()) customEvents().dispatch(events::kNewbieGuideVisitor);
    if (guideFriend_) customEvents().dispatch(events::kNewbieGuideFriendsMoveOver);
}

void Visitor::mainSceneWait() {
    // Ends a walk that still runs, whose callback would otherwise lead here a second time.
    stopAllActions();
    setPosition(waitingPoint_);
    setScaleX(1);
    standing_ = true;
    clip_->setName(format("guest%d", onlyId_));  // a waiting guest can be tapped by its figure
    clip_->stop();
    // When pxRandom returns 3, the waiting clip starts after about 5.7 seconds.
    changeMoiveCilpFlash(Pose::Waiting, MovieClip::kOnce, static_cast<float>(Tools::pxRandom(5)) + 30.f / 11);
    if (inVisitorStep()) return NewbieGuideController::getInstance()->visitorWaitScene();
    // A visitor with a negative id gets no timer, and so neither bubble nor stroll.
    if (onlyId_ < 0) return;
    restartWait();
    schedule(kWaitTick, 1, [this] { updataTime(); });
}

void Visitor::restartWait() {
    waited_ = 0;
    waitTarget_ = Tools::pxRandom(5) + 5;
}

void Visitor::updataTime() {
    // Acts on the one tick where the count meets the target. Once a stroll has begun, the count
    // runs on past it, and nothing more happens until clipOver calls restartWait.
    if (++waited_ != waitTarget_) return;
    hideBubble();
    // A draw of 70 still shows the bubble; 71 starts a stroll.
    Tools::pxRandom(100) <= kBubbleChance ? visitorBubble() : stroll();
}

void Visitor::visitorBubble() {
    // The target stays as it was: with a target of 8 the next draw comes 8 seconds later, unless
    // clipOver restarts the wait before that.
    waited_ = 0;
    if (!bubble_) {
        const Size size = clip_->getClipSize();
        bubble_ = ui::addPicture(this, "ui_bubble.png", {size.width + 30, size.height + 10});
        bubble_->setScaleX(-1);
    }
    bubble_->setVisible(true);
    if (!wantedIcon_) {
        // A slot already emptied names no item: its picture is the stand-in.
        const GuestData* guest = PlayerDataManager::getInstance()->getGuestDataById(onlyId_);
        const int wanted = guest ? guest->needItemId : 0;
        wantedIcon_ = add(CommonTools::addSprite(format("%d.png", wanted)), bubble_->getPosition() + Point{0, 10});
    }
    wantedIcon_->setVisible(true);
}

void Visitor::hideBubble() {
    if (bubble_) bubble_->setVisible(false);
    if (wantedIcon_) wantedIcon_->setVisible(false);
}

void Visitor::stroll() {
    const Point target = waitRandomMovePoint() - kAreaOrigin;
    const Point way = target - marker_->getPosition();
    marker_->setPosition(target);
    setScaleX(way.x > 0 ? 1 : -1);
    setClip(Pose::Walking, 0);
    clip_->play(MovieClip::kOnce);
    strolling_ = true;
    // The longer axis sets the time, at 100 units a second: (80, -30) takes 0.8 seconds, (20, 10)
    // is raised to 0.6 and (210, 60) is cut to 2.
    const float seconds = std::clamp(std::max(std::abs(way.x), std::abs(way.y)) / kStrollSpeed, 0.6f, 2.f);
    runAction(act::sequence(act::moveBy(seconds, way), act::call([this] {
                                strolling_ = false;
                                changeMoiveCilpFlash(Pose::Waiting, MovieClip::kOnce, 0);
                            })));
}

void Visitor::clipOver() {
    // The walks in and out are looped, so a clip that ends while standing_ is false is the
    // reaction, and the visitor leaves.
    if (!standing_) return outMainScene();
    clip_->play(strolling_ ? MovieClip::kOnce : MovieClip::kLoop);
    if (!strolling_) restartWait();
}

void Visitor::visitorGetNeedItem() {
    unschedule(kWaitTick);
    giveVisitorItemResult(true);
    standing_ = false;
    hideBubble();
}

// A refused visitor keeps its wait timer until it leaves.
void Visitor::giveVisitorItemResult(bool got) {
    happy_ = got;
    standing_ = false;
    clip_->setName("");
    clip_->stop();
    if (!setClip(Pose::Reacting, got)) return outMainScene();  // without its reaction it would stand for ever
    clip_->play(MovieClip::kOnce);
}

void Visitor::outMainScene() {
    stopAllActions();
    unschedule(kWaitTick);
    standing_ = false;
    clip_->setName("");
    setScaleX(1);
    // y + x / 2 stays the same along a line that falls one unit for every two across. At (-1800,
    // 720) it is 720 - 900 = -180, so the visitor heads for column 0 of row -3.
    const int row = static_cast<int>((getPositionY() + getPositionX() / 2) / 60);
    runAction(act::sequence(act::moveTo(kWalkSeconds, Tools::convertRowColumnPoint(row, 0)),
                            act::call([this] { visiMoveToOutMainSceneOver(); })));
    setClip(Pose::Walking, happy_);
    clip_->play(MovieClip::kLoop);
    MapDataManager::getInstance()->removeVisitorData(this);
    hideBubble();
}

void Visitor::visiMoveToOutMainSceneOver() {
    standing_ = false;
    Ref<Visitor> keep(this);  // the list may hold the last handle
    MapDataManager::getInstance()->removeVisitorData(this);
    removeFromParent();
    logLine("delete over!!!!!");
}
