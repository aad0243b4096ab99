// The opening scene: a boat brings the brand figure, who walks up to the farm and says hello.
#include "component/MovieClip.h"
#include "data/GameEvents.h"
#include "data/Tools.h"
#include "hud/guide/GuideStage.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/layers/BuildingLayer.h"
#include "map/mascot/MascotModel.h"

using namespace stage;

namespace {
// newbieGuideStart0 finds the actors again by these tags on every call, and movieClipOver knows
// them by the same.
constexpr int kBoatTag = 1;
constexpr int kWalkerTag = 2;
constexpr int kBoatZ = 99999;
constexpr int kWalkerZ = 99998;
constexpr int kLoop = MovieClip::kLoop;
constexpr int kOnce = MovieClip::kOnce;
constexpr GridCell kArrival{5, 25};

Point pointOf(GridCell cell) { return Tools::convertRowColumnPoint(cell.row, cell.column); }

void play(MovieClip* clip, const char* name, int code) {
    clip->setMovieClipDataByName(name);
    clip->play(code);
}

MovieClip* addActor(const char* name, GridCell cell, int zOrder, int tag) {
    auto* clip = MovieClip::create();
    play(clip, name, kLoop);
    clip->setPosition(pointOf(cell));
    map()->addChild(clip, zOrder, tag);
    return clip;
}

// The actor sets off only when the camera has reached it.
void moveAfterPan(MovieClip* actor, const char* clipName, float seconds, Point to) {
    // Must be called before cameraOn, or the arrival could be missed. The values are copied into
    // the callback, but clipName just as a pointer, so it has to outlive the pan, as a literal
    // does.
    actor->listen(events::kJingTouMoveOver1, [=] {
        // Once is enough: without this a later pan would send the actor off again.
        actor->stopListening(events::kJingTouMoveOver1);
        // Null keeps the clip that is already running.
        if (clipName) play(actor, clipName, kLoop);
        actor->runAction(act::moveTo(seconds, to));
    });
}
}  // namespace

void NewbieGuideController::newbieGuideStart0() {
    auto* boat = map()->getChildByTag<MovieClip>(kBoatTag);
    auto* walker = map()->getChildByTag<MovieClip>(kWalkerTag);
    switch (nowSingleStepIndex) {
        case 0:
            if (boat) return;  // a second detection before the camera arrives would launch a second boat
            startClip = addActor("999_99_0", {-4, 39}, kBoatZ, kBoatTag);
            if (figure()) figure()->setVisible(false);
            moveAfterPan(startClip, nullptr, 4, pointOf({-4, 27}));
            return cameraOn(startClip, 0.5f);
        case 1:
            if (!boat) return;
            // Ends the boat's movement before the next clip, or it would go on gliding while that
            // plays.
            boat->stopAllActions();
            boat->unscheduleAll();
            boat->stop();
            return play(boat, "999_99_1", kOnce);
        case 2:
            if (!boat || walker) return;  // as at sub-step 0: one walker
            play(boat, "999_99_0", kLoop);
            // The boat moves off for 7 seconds and then takes itself off the map, while the
            // walker's part goes on.
            boat->runAction(act::sequence(act::moveTo(7, pointOf({-3, -2})), act::removeSelf()));
            walker = addActor("999_1_0", {-1, 26}, kWalkerZ, kWalkerTag);
            // addActor starts the clip in a loop; the walker has to stand still until the camera
            // arrives and moveAfterPan gives it another clip.
            walker->stop();
            moveAfterPan(walker, "999_0_1", 2, pointOf({3, 25}) + Point{0, 60});
            return cameraOn(walker, 0.7f);
        case 3:
            if (walker) play(walker, "999_14_0", kOnce);
            return;
        case 4:
            if (!walker) return;
            play(walker, "999_1_0", kLoop);
            moveAfterPan(walker, "999_0_0", 2, pointOf(kArrival) + Point{0, 25});
            return cameraOn(walker, 0.3f);
        case 5:
            // The walker was sent to this same cell, so the hidden figure can take its place.
            map()->removeChildByTag(kWalkerTag);
            if (figure()) {
                figure()->setVisible(true);
                figureTo(kArrival);
                figure()->setPositionY(figure()->getPositionY() - 5);
            }
            return finishStep(5);
        default: return;
    }
}

void NewbieGuideController::movieClipOver(const Node* clip) {
    // The null check matters: a lookup for an actor that is not on the map gives null too, and a
    // null clip would match it and move the scene on.
    if (!isStep(GuideStep::Start) || !clip || !map()) return;
    if (clip == map()->getChildByTag(kBoatTag) || clip == map()->getChildByTag(kWalkerTag)) {
        goToSubStep(nowSingleStepIndex + 1);
    }
}

void NewbieGuideController::newbieGuideStart() { overlay("newbieGuideStartInfo", "newbieGuide_Welcome.mp3"); }
