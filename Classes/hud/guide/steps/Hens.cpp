// The hen house: one hen at level 1, and a full house at level 3.
#include <algorithm>

#include "data/GameIds.h"
#include "hud/GameUILayer.h"
#include "hud/guide/GuideStage.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/shop/ShopPanel.h"
#include "map/animals/AnimalBase.h"
#include "map/animals/AnimalHouse.h"
#include "map/menu/BuildingMenu.h"

using namespace stage;

namespace {
constexpr Point kAboveHouse{-20, 150};
constexpr float kArrowOverHen = 50;
constexpr int kFirstRoundDone = 3;
constexpr int kFullHouse = 6;  // hens, and so the progress that ends each step of the second round

constexpr const char* kSpeedUpBubbles[] = {"newbieGuideAnimalQuickTime", "newbieGuideAnimalQuickTime2",
                                           "newbieGuideAnimalQuickTime3"};
// Picked by the number of hens less one, so the list must be one shorter than kFullHouse: one hen
// shows the first entry, five hens the last.
constexpr const char* kMoreHensBubbles[] = {"newbeiGuideBuyAnimal2Info", "newbeiGuideBuyAnimal2Info2",
                                            "newbeiGuideBuyAnimal2Info3", "newbeiGuideBuyAnimal2Info4",
                                            "newbeiGuideBuyAnimal2Info5"};

void offerHens() {
    openShop(ShopTab::Animals, ModelId::kChicken);
    arrowAt(henHouse(), kAboveHouse);
    figureBeside(henHouse());
}

// Where a resumed step of buying hens starts: over again with an empty house, at the film with one or two hens.
int resumedPurchase(int unchanged) {
    const int hens = henCount();
    return hens == 0 ? 0 : hens <= 2 ? 1 : unchanged;
}
}  // namespace

// Points at one hen in the given state and tells whether there was one. countAnimal and
// guideSpeedUp take false as the sign that no hen is left to work on; a missing house gives false
// as well.
bool NewbieGuideController::setArrowPointToStateAniaml(AnimalBase::State state) {
    AnimalHouse* house = henHouse();
    AnimalBase* animal = house ? house->getStateAnimal(state) : nullptr;
    if (!animal) return false;
    const Size size = animal->getContentSize();
    // Moves the arrow left by half of both widths and up over the hen. A house 200 wide and a hen
    // of 40 by 30 give (-120, 80).
    const Point offset{-(house->getContentSize().width + size.width) / 2, size.height + kArrowOverHen};
    arrowAt(house, animal->getPosition() + offset);
    // The arrow is set once from the position read above, so a hen that walked on would leave it
    // behind.
    if (state == Hen::Growing) animal->stopAnimalMove();
    return true;
}

void NewbieGuideController::newbieGuideStartUseAnimalHouse() {
    // Progress 1 means the overlay was passed. The camera's arrival moves the sub-step on by one,
    // so placing 1 here leads to the pointing in sub-step 2.
    if (resuming() && progress() == 1) return resumeAfterPan(1, henHouse());
    switch (nowSingleStepIndex) {
        case 0: return cameraOn(henHouse());
        case 1: return overlay("newbieGuideStartUseAniamlHouse", "newbieGuide_AnimalOpen.mp3");
        default:
            setProgress(1);
            arrowAt(henHouse(), kAboveHouse);
            figureBeside(henHouse());
            bubble("newbieGuideStartUseAniamlHouse");
    }
}

void NewbieGuideController::playStartUseAnimalHouse() {
    if (isStep(GuideStep::UseAnimalHome)) finishStep(2);
}

void NewbieGuideController::newbieGuideBuyAnimal() {
    if (resuming()) {
        // With nothing done, -1 lets the camera's arrival land on sub-step 0, the overlay.
        return resumeAfterPan(progress() == 0 ? -1 : resumedPurchase(nowSingleStepIndex), henHouse());
    }
    switch (nowSingleStepIndex) {
        case 0: return overlay("newbieGuideBuyAnimalFull", "newbieGuide_AnimalBuy.mp3");
        case 1:
            setProgress(1);
            openPlayFlashPanel(3);
            return hideArrow();
        case 2:
            offerHens();
            // Moved on before the fall-through, so that a detection run by playBuyAnimal goes
            // straight to the count and does not open the shop again.
            nowSingleStepIndex = 3;
            [[fallthrough]];
        case 3:
            if (henCount() == 0) return bubble("newbieGuideBuyAnimalInfo");
            if (henCount() > 1) return;  // more than the step asked for: it waits
            hideArrow();
            return finishStep(2);
        default: return;
    }
}

void NewbieGuideController::playBuyAnimal() {
    if (isStep(GuideStep::BuyAnimal)) newbieGuideDetectionStep();
}

void NewbieGuideController::newbieGuideBuyAnimal2() {
    // This step ignores the camera, so the arrival shows the sub-step that is placed here.
    if (resuming()) {
        return resumeAfterPan(progress() == 0 ? 0 : resumedPurchase(nowSingleStepIndex), henHouse());
    }
    switch (nowSingleStepIndex) {
        case 0: return overlay("newbieGuideBuyAnimal2Full", "newbieGuide_AnimalBuy_1.mp3");
        case 1:
            cameraOn(henHouse());
            // The sub-step must change before the call, or the method would enter this case again
            // without end. From here one call runs through sub-steps 2, 3 and 4.
            nowSingleStepIndex = 2;
            return newbieGuideBuyAnimal2();
        case 2:
            setProgress(1);
            nowSingleStepIndex = 3;
            newbieGuideBuyAnimal2();
            // The arrow that sub-step 3 put over the house goes again: from here the bubbles tell the way.
            return hideArrow();
        case 3:
            offerHens();
            nowSingleStepIndex = 4;
            return newbieGuideBuyAnimal2();
        case 4: {
            const int hens = henCount();
            // Three hens show the third bubble and six end the step; with none the offer stays as
            // it is.
            if (hens == kFullHouse) return finishStep(kFullHouse);
            if (hens == 1) hideArrow();
            if (hens >= 1 && hens < kFullHouse) bubble(kMoreHensBubbles[hens - 1]);
            return;
        }
        default: return;
    }
}

void NewbieGuideController::playBuyAnimal2() {
    if (isStep(GuideStep::BuyAnimal2)) newbieGuideDetectionStep();
}

// Where a resumed step of the hens starts: at its film, or before it when nothing of it was done.
void NewbieGuideController::resumeAtAnimalHouse(bool orLess) {
    const int done = progress();
    // orLess decides how a negative progress counts: as nothing done, like 0, or as begun.
    // Progress 2 gives 0 either way.
    resumeAfterPan(done == 0 || (orLess && done < 0) ? -1 : 0, henHouse());
}

// Counts one more hen; the step is over early when no hen is left in the state that it works on.
void NewbieGuideController::countAnimal(AnimalBase::State remainingState, int finishedProgress) {
    setProgress(progress() + 1);
    // The arrow goes on to the next hen in the same call that finds out whether one is left. With
    // two hungry hens in the first round, feeding the first gives progress 1; feeding the second
    // gives 2, finds none and jumps to 3.
    if (!setArrowPointToStateAniaml(remainingState)) setProgress(finishedProgress);
    newbieGuideDetectionStep();
}

void NewbieGuideController::guideFeeding() {
    figureBeside(henHouse());
    bubble("newbieGuideFeedAnimalInfo");
    setArrowPointToStateAniaml(Hen::Hungry);
}

void NewbieGuideController::newbieGuideFeedAnimal() {
    if (resuming()) return resumeAtAnimalHouse(true);
    if (nowSingleStepIndex > 0) return guideFeeding();
    hud()->closeShopPanel();
    openPlayFlashPanel(4);
}

void NewbieGuideController::newbieGuideFeedAnimal2() {
    if (resuming()) return resumeAtAnimalHouse(true);
    if (nowSingleStepIndex == 0) {
        hud()->closeShopPanel();
        GameUILayer::stopTwinkle(hud()->shopButton);
        nowSingleStepIndex = 1;
    }
    guideFeeding();
}

void NewbieGuideController::playFeedAnimal() {
    if (isStep(GuideStep::FeedAnimal)) countAnimal(Hen::Hungry, kFirstRoundDone);
}

void NewbieGuideController::playFeedAnimal2() {
    if (isStep(GuideStep::FeedAnimal2)) countAnimal(Hen::Hungry, kFullHouse);
}

void NewbieGuideController::guideSpeedUp(int finishedProgress, const char* textKey) {
    // When no hen is growing there is nothing to pan to: the code goes on, and sub-step 0 ends the
    // step.
    if (resuming() && anyHen(Hen::Growing)) return resumeAfterPan(-1, henHouse());
    if (nowSingleStepIndex == 0) {
        if (!setArrowPointToStateAniaml(Hen::Growing)) return finishStep(finishedProgress);
        figureBeside(henHouse());
        // From now on a detection changes just the bubble; the arrow is moved by countAnimal.
        nowSingleStepIndex = 1;
    }
    if (nowSingleStepIndex == 1) bubble(textKey);
}

void NewbieGuideController::newbieGuideQuickAnimal() {
    // Clamped because progress may lie outside the list: -1 reads entry 0, 3 reads entry 2.
    guideSpeedUp(kFirstRoundDone, kSpeedUpBubbles[std::clamp(progress(), 0, kFirstRoundDone - 1)]);
}

void NewbieGuideController::newbieGuideQuickAnimal2() { guideSpeedUp(kFullHouse, kSpeedUpBubbles[0]); }

void NewbieGuideController::playAnimalChengshu(int) {
    // Hens that are still growing are the work left; one that ripens while the player is away from
    // the own farm does not count.
    if (isStep(GuideStep::QuickAnimal) && onOwnFarm()) countAnimal(Hen::Growing, kFirstRoundDone);
}

void NewbieGuideController::playAnimalChengshu2(int) {
    if (isStep(GuideStep::QuickAnimal2) && onOwnFarm()) countAnimal(Hen::Growing, kFullHouse);
}

void NewbieGuideController::guideCollecting() {
    // Sub-step 2 marks the guide as shown, so the detection after a collected hen does not open
    // the menu again.
    if (nowSingleStepIndex > 1) return;
    setArrowPointToStateAniaml(Hen::Ripe);
    figureBeside(henHouse());
    bubble("newbieGuideHarvestAnimal");
    nowSingleStepIndex = 2;
    // Not at once: the speed-up that led here has yet to close its popups.
    after(0, [] {
        // Looked up again when the call runs, as the house may be gone by then.
        if (henHouse()) BuildingMenu::getInstance()->showAnimalHoustMenu(henHouse(), nullptr);
    });
}

void NewbieGuideController::newbieGuideHarvestAnimal() {
    if (resuming()) return resumeAtAnimalHouse();
    if (nowSingleStepIndex == 0) return openPlayFlashPanel(5);
    guideCollecting();
}

void NewbieGuideController::newbieGuideHarvestAnimal2() {
    if (resuming()) return resumeAtAnimalHouse();
    guideCollecting();
}

void NewbieGuideController::countCollection() {
    const int collected = progress();
    setProgress(collected + 1);
    // The search runs first and may set the arrow on the next ripe hen. After the first collection
    // it is hidden all the same; later it stays while a ripe hen is left.
    if (!setArrowPointToStateAniaml(Hen::Ripe) || collected == 0) hideArrow();
    newbieGuideDetectionStep();
}

void NewbieGuideController::playHarvestAnimal() {
    if (isStep(GuideStep::HarvestAnimal)) countCollection();
}

void NewbieGuideController::playHarvestAnimal2() {
    if (isStep(GuideStep::HarvestAnimal2)) countCollection();
}
