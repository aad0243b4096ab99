// The first visitor with the new plots (level 3), and the first order (level 4).
#include <algorithm>

#include "data/ConfigFileManager.h"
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
constexpr const char* kStillBuyingPlots = "visitor_buy_land";
constexpr int kNewPlots = 3;

namespace guest {
constexpr int kWalksIn = 1, kServe = 3, kServed = 4, kBuyPlots = 5, kSowPlots = 6, kFinishedProgress = 7;
constexpr float kLeavingSeconds = 1.5f;
}  // namespace guest

namespace order {
constexpr int kDelivered = 4, kShipAway = 5, kShipBack = 6, kFinishedProgress = 4;
constexpr float kSettingOutSeconds = 0.3f;
}  // namespace order

constexpr GridCell kDock{-8, 25};
constexpr Point kOnDockPlanks{-15, -25};
constexpr int kInFrontOfDockZ = 8999999;

bool mayBuyPlots() {
    const LevelInfo* level =
        ConfigFileManager::getInstance()->getLevelInfoModel(PlayerDataManager::getInstance()->level);
    return level && static_cast<int>(plots().size()) < level->maxField;
}

void figureAtDock() {
    if (!figure()) return;
    figureTo(kDock);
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
            if (!visitor->isStanding()) hud()->setDisplay(false);
            resumeAfterPan(visitor->isStanding() ? guest::kWalksIn : 0, visitor);
            return false;
        case 1:
            if (!visitor) {
                nowSingleStepIndex = guest::kServed;
                return true;
            }
            resumeAfterPan(guest::kServe - 1, visitor);
            return false;
        case 2: nowSingleStepIndex = guest::kServed; return true;
        case 3: nowSingleStepIndex = guest::kBuyPlots; return true;
        case 4: resumeAfterPan(guest::kSowPlots - 1, objectWithId(storedValue("1"))); return false;
        default: nowSingleStepIndex = guest::kSowPlots + 1; return true;
    }
}

void NewbieGuideController::newbieGuideVisitor() {
    if (resuming() && !resumeVisitor()) return;
    isFirstDetection = false;
    switch (nowSingleStepIndex) {
        case 0: return hideArrow();
        case guest::kWalksIn: hud()->setDisplay(false); return cameraOn(firstVisitor());
        case 2: hud()->setDisplay(true); return overlay("newbieGuideVisitorInfo", "newbieGuide_GuestInfo.mp3");
        case guest::kServe:
            setProgress(1);
            if (Visitor* visitor = firstVisitor(); visitor && !delayAdvancePending) {
                visitor->newbieGuideStopMove();
                arrowAt(visitor, {0, visitor->getBuildingRect().size.height});
            }
            return;
        case guest::kServed:
            setProgress(2);
            return overlay("newbieGuideVisitorBuyLand", "newbieGuide_buyNewBuilding_1.mp3");
        case guest::kBuyPlots:
            if (!mayBuyPlots()) return goToSubStep(guest::kSowPlots);
            setProgress(3);
            openShop(ShopTab::Crops, ModelId::kLand);
            if (BuildingBase* plot = firstOf(ModelId::kLand)) {
                LayerManager::getInstance()->dragScaleLayer->registerCameraTrackingNode(plot, true, nullptr, false);
                // Where it can be read beside the shop bar, and not off the edge of the screen.
                figureBeside(plot);
            } else {
                figureTo(kFigureHome);
            }
            return bubble("newbieGUideRequestOpenShopBuyLand");
        case guest::kSowPlots: return guideNewPlots();
        default: return finishStep(guest::kFinishedProgress);
    }
}

void NewbieGuideController::guideNewPlots() {
    setProgress(4);
    std::vector<Land*> bought;
    for (int n = 1; n <= kNewPlots; ++n) {
        if (auto* plot = dynamic_cast<Land*>(objectWithId(storedValue(std::to_string(n))))) bought.push_back(plot);
    }
    if (std::ranges::none_of(bought, &Land::whetherCanSow)) return goToSubStep(guest::kSowPlots + 1);
    figureBeside(bought.front());
    bubble("newbieGuideRepeatCropLand");
}

void NewbieGuideController::visitorIntoScene() {
    if (isStep(GuideStep::Visitor) && nowSingleStepIndex == 0) goToSubStep(guest::kWalksIn);
}

// The level-up panel of level 3 runs no detection: the step starts when its visitor is on the map.
void NewbieGuideController::newbieGuideGuestFiends() {
    if (isVisitorStepUnseen && getUserData(GuideStep::Visitor) <= 1) newbieGuideDetectionStep();
}

void NewbieGuideController::visitorPanelClose() {
    if (!isStep(GuideStep::Visitor) || nowSingleStepIndex > guest::kServe || progress() > 1) return;
    nowSingleStepIndex = guest::kServe;
    hideArrow();
    advanceAfter(guest::kLeavingSeconds);
}

void NewbieGuideController::playBuyLand(int onlyId) {
    if (!isStep(GuideStep::Visitor)) return;
    const int bought = storedValue(kPlotsBought) + 1;
    setUesrData(kPlotsBought, bought, false);
    setUesrData(std::to_string(bought), onlyId, false);
    if (bought < kNewPlots && mayBuyPlots()) return;
    setUesrData(kStillBuyingPlots, 0, false);
    goToSubStep(guest::kSowPlots);
    hud()->shopStateHandler(false);
    GameUILayer::stopTwinkle(hud()->shopButton);
}

bool NewbieGuideController::newbieGuideNowIsBuyNewLand() {
    if (isStep(GuideStep::Visitor) && nowSingleStepIndex >= guest::kServe && nowSingleStepIndex <= guest::kBuyPlots) {
        return true;
    }
    return storedValue(kStillBuyingPlots) != 0;
}

void NewbieGuideController::resumeOrderForm() {
    if (!map()->ship) map()->viewShip(0, 0, 0);
    const int stored = progress();
    // The ship is back and empty: its money was taken just before the game was left.
    if (stored == 3 && !shipHasMoney() && map()->shipIsMainWait()) return finishStep(order::kFinishedProgress);
    resumeAfterPan(stored + 1, map()->ship);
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
        default:
            setProgress(3);
            nowSingleStepIndex = shipHasMoney() ? order::kShipBack : order::kShipAway;
            figureAtDock();
            hideArrow();
            bubble(shipHasMoney() ? "newbieGuide4LvGetMoney" : "newbieGUideOrderFormSubmit");
    }
}

void NewbieGuideController::newbieGuideCameraFollowShip() {
    if (isStep(GuideStep::OrderForm) && nowSingleStepIndex == 0) advanceAfter(order::kSettingOutSeconds);
}

bool NewbieGuideController::isSendOrderFormSubmit() { return getUserData(GuideStep::OrderForm) == 0; }

void NewbieGuideController::dingdanTiJiao() {
    if (isStep(GuideStep::OrderForm)) goToSubStep(order::kDelivered);
}

void NewbieGuideController::dingdanYouMoney() {
    if (isStep(GuideStep::OrderForm)) goToSubStep(order::kShipBack);
}

void NewbieGuideController::dingdanGetMoney() {
    if (!isStep(GuideStep::OrderForm)) return;
    figureTo(kFigureHome);
    hideBubble();
    finishStep(order::kFinishedProgress);
}
