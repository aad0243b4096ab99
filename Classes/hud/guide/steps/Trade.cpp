// The first visitor with the new plots (level 3), and the first order (level 4).
#include <algorithm>

#include "data/GameIds.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "hud/guide/GuideStage.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/shop/ShopPanel.h"
#include "map/layers/BuildingLayer.h"
#include "map/mascot/MascotModel.h"
#include "map/objects/Land.h"
#include "map/touch/DragScaleLayer.h"
#include "map/transport/Ship.h"
#include "map/visitors/Visitor.h"

#include "data/LayerManager.h"

using namespace stage;

namespace {
// Values kept on the device only. The n-th new plot's unique id is stored under the number n.
constexpr const char* kPlotsBought = "buy_land";
// Read as a flag by newbieGuideNowIsBuyNewLand; playBuyLand clears it with the third plot.
constexpr const char* kStillBuyingPlots = "visitor_buy_land";
constexpr int kNewPlots = 3;

namespace guest {
// All but the last are sub-steps. kFinishedProgress is a progress value; that kSowPlots + 1 is 7
// too has no bearing on it.
constexpr int kWalksIn = 1, kServe = 3, kServed = 4, kBuyPlots = 5, kSowPlots = 6, kFinishedProgress = 7;
constexpr float kLeavingSeconds = 1.5f;
}  // namespace guest

namespace order {
// kFinishedProgress is a progress value and shares the number 4 with the sub-step kDelivered, so
// the two must not be mixed.
constexpr int kDelivered = 4, kShipAway = 5, kShipBack = 6, kPaid = 7, kFinishedProgress = 4;
constexpr float kSettingOutSeconds = 0.3f;
}  // namespace order

constexpr GridCell kDock{-8, 25};
constexpr Point kOnDockPlanks{-15, -25};
constexpr int kInFrontOfDockZ = 8999999;

void figureAtDock() {
    if (!figure()) return;
    figureTo(kDock);
    // figureTo has just set the position of the cell, so the offset is added afresh on each call
    // and does not pile up.
    figure()->setPosition(figure()->getPosition() + kOnDockPlanks);
    figure()->setZOrder(kInFrontOfDockZ);
}

bool shipHasMoney() { return map()->ship && map()->ship->hasMoney(); }
}  // namespace

// Places the sub-step; true when it can be shown at once.
bool NewbieGuideController::resumeVisitor() {
    Visitor* visitor = firstVisitor();
    switch (progress()) {
        case 0:
            if (!visitor) return false;
            // A visitor who already stands gets the introduction at once; for one still on the way
            // sub-step 0 waits, without the HUD, for visitorIntoScene.
            if (visitor->isStanding()) {
                nowSingleStepIndex = guest::kWalksIn;
                overlay("newbieGuideVisitorInfo", "newbieGuide_GuestInfo.mp3");
            } else {
                nowSingleStepIndex = 0;
                hud()->setDisplay(false);
            }
            cameraOn(visitor);
            return false;
        case 1:
            if (!visitor) return true;  // the sub-step stays: the step waits for a visitor to walk in
            resumeAfterPan(guest::kServe - 1, visitor);
            return false;
        // Sub-steps 4 and 5 save progress 2 and 3, so the saved value leads back to the sub-step
        // that wrote it.
        case 2: nowSingleStepIndex = guest::kServed; return true;
        case 3: nowSingleStepIndex = guest::kBuyPlots; return true;
        case 4:
            // The first plot's id was stored by playBuyLand. If the plot is found, the arrival
            // leads to kSowPlots; if not, there is nothing to sow and the step goes to its end.
            if (BuildingBase* plot = objectWithId(storedValue("1"))) {
                resumeAfterPan(guest::kSowPlots - 1, plot);
                return false;
            }
            nowSingleStepIndex = guest::kSowPlots + 1;
            return true;
        case 5: nowSingleStepIndex = guest::kSowPlots + 1; return true;
        case 6: nowSingleStepIndex = guest::kSowPlots + 2; return true;
        default: return true;
    }
}

void NewbieGuideController::newbieGuideVisitor() {
    logLine(" getUserData(NEWBIE_GUIDE_VISITOR):%d", progress());
    if (resuming() && !resumeVisitor()) return;
    isFirstDetection = false;
    switch (nowSingleStepIndex) {
        case 0: return;
        case guest::kWalksIn: hud()->setDisplay(false); return cameraOn(firstVisitor());
        case 2: hud()->setDisplay(true); return overlay("newbieGuideVisitorInfo", "newbieGuide_GuestInfo.mp3");
        case guest::kServe:
            setProgress(1);
            // While the delay set by visitorPanelClose runs, the visitor has been dealt with:
            // another detection must not stop them or bring back the arrow.
            if (Visitor* visitor = firstVisitor(); visitor && !delayAdvancePending) {
                visitor->newbieGuideStopMove();
                arrowAt(visitor, {0, visitor->getBuildingRect().size.height});
            }
            return;
        case guest::kServed:
            setProgress(2);
            return overlay("newbieGuideVisitorBuyLand", "newbieGuide_buyNewBuilding_1.mp3");
        case guest::kBuyPlots:
            setProgress(3);
            openShop(ShopTab::Crops, ModelId::kLand);
            if (BuildingBase* plot = firstOf(ModelId::kLand)) {
                LayerManager::getInstance()->dragScaleLayer->registerCameraTrackingNode(plot, true, nullptr, false);
            }
            figureTo(kFigureHome);
            return bubble("newbieGUideRequestOpenShopBuyLand");
        case guest::kSowPlots: return guideNewPlots();
        case guest::kSowPlots + 1: return finishStep(guest::kFinishedProgress);
        default: return;
    }
}

void NewbieGuideController::guideNewPlots() {
    setProgress(4);
    std::vector<Land*> bought;
    for (int n = 1; n <= kNewPlots; ++n) {
        // An id that leads to no object, or to one that is not a Land, is left out.
        if (auto* plot = dynamic_cast<Land*>(objectWithId(storedValue(std::to_string(n))))) bought.push_back(plot);
    }
    // Looked up apart from the list, whose first entry may be plot 2 when plot 1 is missing.
    auto* first = dynamic_cast<Land*>(objectWithId(storedValue("1")));
    if (!first) return goToSubStep(guest::kSowPlots + 1);
    figureBeside(first);
    bubble("newbieGuideRepeatCropLand");
    // One plot that can still be sown keeps the step here: with plots 1 and 3 sown and 2 free it
    // waits, and a later detection that finds none moves on.
    if (std::ranges::none_of(bought, &Land::whetherCanSow)) goToSubStep(guest::kSowPlots + 1);
}

// Once the new fields are bought, a later visitor no longer starts the step again: it would send the player back
// to buy a field that the level has no more room for, with the farm shut.
void NewbieGuideController::visitorIntoScene() {
    if (isStep(GuideStep::Visitor) && nowSingleStepIndex < guest::kSowPlots) goToSubStep(guest::kWalksIn);
}

// The level-up panel of level 3 runs no detection: the step starts when its visitor is on the map.
void NewbieGuideController::newbieGuideGuestFiends() {
    if (getUserData(GuideStep::Visitor) <= 1 && isVisitorStepUnseen && nowSingleStepIndex == 6) {
        newbieGuideDetectionStep();
    }
}

void NewbieGuideController::visitorPanelClose() {
    if (!isStep(GuideStep::Visitor) || nowSingleStepIndex > guest::kServe || progress() > 1) return;
    // The panel may close at an earlier sub-step; with kServe set here, the delayed advance goes
    // to kServed either way.
    nowSingleStepIndex = guest::kServe;
    hideArrow();
    advanceAfter(guest::kLeavingSeconds);
}

void NewbieGuideController::playBuyLand(int onlyId) {
    if (!isStep(GuideStep::Visitor)) return;
    // Example: the second purchase raises the count from 1 to 2, stores the id under "2" and
    // returns; the third stores its id under "3" and moves on. The id must be stored before
    // goToSubStep, as guideNewPlots reads it.
    const int bought = storedValue(kPlotsBought) + 1;
    setUesrData(kPlotsBought, bought, false);
    setUesrData(std::to_string(bought), onlyId, false);
    logLine("player buy land is  key:%s", format("%d_%d", PlayerDataManager::getInstance()->playerId, bought));
    if (bought < kNewPlots) return;
    setUesrData(kStillBuyingPlots, 0, false);
    goToSubStep(guest::kSowPlots);
    GameUILayer::stopTwinkle(hud()->shopButton);
}

bool NewbieGuideController::newbieGuideNowIsBuyNewLand() {
    // Serving the visitor, hearing of the plots and buying them count alike; otherwise the stored
    // flag answers, even while another step is on.
    if (isStep(GuideStep::Visitor) && nowSingleStepIndex >= guest::kServe && nowSingleStepIndex <= guest::kBuyPlots) {
        return true;
    }
    return storedValue(kStillBuyingPlots) != 0;
}

void NewbieGuideController::resumeOrderForm() {
    cameraOn(map()->ship);
    // The values are one below the sub-step to show, as the camera's arrival adds one: progress 1
    // places 2 and shows 3. With progress 3 the ship decides: money on board leads to kShipBack,
    // otherwise to kShipAway.
    switch (progress()) {
        case 0: nowSingleStepIndex = 1; return;
        case 1: nowSingleStepIndex = 2; return;
        case 2: nowSingleStepIndex = 3; return;
        case 3: nowSingleStepIndex = shipHasMoney() ? order::kShipAway : order::kDelivered; return;
        default: return;
    }
}

void NewbieGuideController::newbieGuideOrderForm() {
    if (resuming()) return resumeOrderForm();
    switch (nowSingleStepIndex) {
        case 0: return hideArrow();
        case 1:
            hud()->shopStateHandler(false);
            hud()->setDisplay(false);
            hideBubble();
            figureAtDock();
            return cameraOn(map()->ship);
        case 2: hud()->setDisplay(true); return overlay("newbieGuide4Lv", "newbieGuide_orderFormInfo.mp3");
        case 3:
            setProgress(1);
            figureAtDock();
            bubble("newbieGudieTouchDingdanPanel");
            return map()->newbieGuideArrowPointUseShipPoint();
        case order::kDelivered:
            setProgress(2);
            hideArrow();
            return overlay("newbieGUideOrderFormSubmit", "newbieGuide_orderFormReward.mp3");
        case order::kShipAway:
            setProgress(3);
            if (shipHasMoney()) return goToSubStep(order::kShipBack);
            figureAtDock();
            hideArrow();
            return bubble("newbieGUideOrderFormSubmit");
        case order::kShipBack:
            // No progress is saved here: after kShipAway it stays at 3, and resumeOrderForm tells
            // the two cases apart by the ship's money.
            figureAtDock();
            hideArrow();
            return bubble("newbieGuide4LvGetMoney");
        case order::kPaid:
            setProgress(order::kFinishedProgress);
            figureTo(kFigureHome);
            return hideBubble();
        default: return;
    }
}

void NewbieGuideController::newbieGuideCameraFollowShip() {
    if (isStep(GuideStep::OrderForm)) advanceAfter(order::kSettingOutSeconds);
}

// Reads the saved value by step rather than through progress(), so the answer holds while another
// step is on.
bool NewbieGuideController::isSendOrderFormSubmit() { return getUserData(GuideStep::OrderForm) == 0; }

void NewbieGuideController::dingdanTiJiao() {
    if (isStep(GuideStep::OrderForm)) goToSubStep(order::kDelivered);
}

void NewbieGuideController::dingdanYouMoney() {
    if (isStep(GuideStep::OrderForm)) goToSubStep(order::kShipBack);
}

void NewbieGuideController::dingdanGetMoney() {
    if (!isStep(GuideStep::OrderForm)) return;
    // Does the work of kPaid itself and saves the finished progress first, so that the detection
    // that follows already finds the step done.
    nowSingleStepIndex = order::kPaid;
    setProgress(order::kFinishedProgress);
    figureTo(kFigureHome);
    hideBubble();
    newbieGuideDetectionStep();
}
