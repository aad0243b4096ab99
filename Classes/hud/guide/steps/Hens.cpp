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
constexpr const char* kMoreHensBubbles[] = {"newbeiGuideBuyAnimal2Info", "newbeiGuideBuyAnimal2Info2",
                                            "newbeiGuideBuyAnimal2Info3", "newbeiGuideBuyAnimal2Info4",
                                            "newbeiGuideBuyAnimal2Info5"};

// The figure is brought to the middle of the screen, so that its bubble clears the shop bar and the house beside it
// stays in sight.
void offerHens() {
    openShop(ShopTab::Animals, ModelId::kChicken);
    arrowAt(henHouse(), kAboveHouse);
    figureBeside(henHouse());
    figureInSight();
}

void putShopAway() {
    hud()->closeShopPanel();
    GameUILayer::stopTwinkle(hud()->shopButton);
}
}  // namespace

bool NewbieGuideController::setArrowPointToStateAniaml(AnimalBase::State state) {
    AnimalHouse* house = henHouse();
    AnimalBase* animal = house ? house->getStateAnimal(state) : nullptr;
    if (!animal) return false;
    const Size size = animal->getContentSize();
    const Point offset{-(house->getContentSize().width + size.width) / 2, size.height + kArrowOverHen};
    arrowAt(house, animal->getPosition() + offset);
    if (state == Hen::Growing) animal->stopAnimalMove();
    return true;
}

void NewbieGuideController::newbieGuideStartUseAnimalHouse() {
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
    if (henCount() > 0) {
        hideArrow();
        return finishStep(2);
    }
    if (resuming()) return resumeAfterPan(progress() == 0 ? -1 : 0, henHouse());
    switch (nowSingleStepIndex) {
        case 0: return overlay("newbieGuideBuyAnimalFull", "newbieGuide_AnimalBuy.mp3");
        case 1:
            setProgress(1);
            hideArrow();
            return openPlayFlashPanel(3);
        case 2:
            offerHens();
            nowSingleStepIndex = 3;
            [[fallthrough]];
        default: bubble("newbieGuideBuyAnimalInfo");
    }
}

void NewbieGuideController::playBuyAnimal() {
    if (isStep(GuideStep::BuyAnimal)) newbieGuideDetectionStep();
}

void NewbieGuideController::newbieGuideBuyAnimal2() {
    if (henCount() >= kFullHouse) return finishStep(kFullHouse);
    // This step ignores the camera, so the arrival shows the sub-step that is placed here.
    if (resuming()) return resumeAfterPan(progress() == 0 ? 0 : 1, henHouse());
    if (nowSingleStepIndex == 0) return overlay("newbieGuideBuyAnimal2Full", "newbieGuide_AnimalBuy_1.mp3");
    if (nowSingleStepIndex < 4) {
        setProgress(1);
        offerHens();
        nowSingleStepIndex = 4;
    }
    if (henCount() == 1) hideArrow();
    bubble(kMoreHensBubbles[std::max(henCount(), 1) - 1]);
}

void NewbieGuideController::playBuyAnimal2() {
    if (isStep(GuideStep::BuyAnimal2)) newbieGuideDetectionStep();
}

void NewbieGuideController::resumeAtAnimalHouse() { resumeAfterPan(progress() > 0 ? 0 : -1, henHouse()); }

// Counts one more hen; the step is over early when no hen is left in the state that it works on.
void NewbieGuideController::countAnimal(AnimalBase::State remainingState, int finishedProgress) {
    setProgress(progress() + 1);
    if (!setArrowPointToStateAniaml(remainingState)) setProgress(finishedProgress);
    newbieGuideDetectionStep();
}

void NewbieGuideController::guideFeeding(int finishedProgress) {
    if (!setArrowPointToStateAniaml(Hen::Hungry)) return finishStep(finishedProgress);
    figureBeside(henHouse());
    bubble("newbieGuideFeedAnimalInfo");
}

void NewbieGuideController::newbieGuideFeedAnimal() {
    if (resuming()) return resumeAtAnimalHouse();
    if (nowSingleStepIndex > 0) return guideFeeding(kFirstRoundDone);
    putShopAway();
    openPlayFlashPanel(4);
}

void NewbieGuideController::newbieGuideFeedAnimal2() {
    if (resuming()) return resumeAtAnimalHouse();
    if (nowSingleStepIndex == 0) {
        putShopAway();
        nowSingleStepIndex = 1;
    }
    guideFeeding(kFullHouse);
}

void NewbieGuideController::playFeedAnimal() {
    if (isStep(GuideStep::FeedAnimal)) countAnimal(Hen::Hungry, kFirstRoundDone);
}

void NewbieGuideController::playFeedAnimal2() {
    if (isStep(GuideStep::FeedAnimal2)) countAnimal(Hen::Hungry, kFullHouse);
}

void NewbieGuideController::guideSpeedUp(int finishedProgress, const char* textKey) {
    if (!anyHen(Hen::Growing)) return finishStep(finishedProgress);
    if (resuming()) return resumeAfterPan(-1, henHouse());
    setArrowPointToStateAniaml(Hen::Growing);
    figureBeside(henHouse());
    nowSingleStepIndex = 1;
    bubble(textKey);
}

void NewbieGuideController::newbieGuideQuickAnimal() {
    guideSpeedUp(kFirstRoundDone, kSpeedUpBubbles[std::clamp(progress(), 0, kFirstRoundDone - 1)]);
}

void NewbieGuideController::newbieGuideQuickAnimal2() { guideSpeedUp(kFullHouse, kSpeedUpBubbles[0]); }

void NewbieGuideController::playAnimalChengshu(int) {
    if (isStep(GuideStep::QuickAnimal) && onOwnFarm()) countAnimal(Hen::Growing, kFirstRoundDone);
}

void NewbieGuideController::playAnimalChengshu2(int) {
    if (isStep(GuideStep::QuickAnimal2) && onOwnFarm()) countAnimal(Hen::Growing, kFullHouse);
}

void NewbieGuideController::guideCollecting(int finishedProgress) {
    if (!anyHen(Hen::Ripe)) return finishStep(finishedProgress);
    if (nowSingleStepIndex > 1) return;
    setArrowPointToStateAniaml(Hen::Ripe);
    figureBeside(henHouse());
    bubble("newbieGuideHarvestAnimal");
    nowSingleStepIndex = 2;
    // Not at once: the speed-up that led here has yet to close its popups.
    after(0, [] {
        if (henHouse()) BuildingMenu::getInstance()->showAnimalHoustMenu(henHouse(), nullptr);
    });
}

void NewbieGuideController::newbieGuideHarvestAnimal() {
    if (resuming()) return resumeAtAnimalHouse();
    if (nowSingleStepIndex == 0) return openPlayFlashPanel(5);
    guideCollecting(1);
}

void NewbieGuideController::newbieGuideHarvestAnimal2() {
    if (resuming()) return resumeAtAnimalHouse();
    guideCollecting(kFullHouse);
}

void NewbieGuideController::countCollection() {
    const int collected = progress();
    setProgress(collected + 1);
    if (!setArrowPointToStateAniaml(Hen::Ripe) || collected == 0) hideArrow();
    newbieGuideDetectionStep();
}

void NewbieGuideController::playHarvestAnimal() {
    if (isStep(GuideStep::HarvestAnimal)) countCollection();
}

void NewbieGuideController::playHarvestAnimal2() {
    if (isStep(GuideStep::HarvestAnimal2)) countCollection();
}
