// Level 5: a friend's market, clearing an obstacle, the farm's name and the first task.
#include <algorithm>

#include "component/PX_ScrollView.h"
#include "component/PanelManager.h"
#include "data/GameIds.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/GuideStage.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/layers/BuildingLayer.h"
#include "map/objects/BuildingBase.h"

using namespace stage;

namespace {
// The first three are sub-steps of the friend's market; kObstacleCleared is a progress value
// handed to finishStep().
constexpr int kChooseFriend = 2, kMarketClosed = 5, kBackHome = 7, kObstacleCleared = 3;
constexpr float kVisitZoom = 0.6f;
constexpr Point kAboveObstacle{0, 200};
constexpr Point kAboveGoHome{0, 50};

namespace task {
// kResumedClaim and kFinishedProgress are both 5 but count different things: the first is a
// sub-step, the second a stored progress.
constexpr int kShopping = 2, kDone = 3, kClaimed = 4, kResumedClaim = 5, kFinishedProgress = 5;
}

// The order of the ids decides which obstacle comes first. Null means that none of them is left on
// the farm.
BuildingBase* obstacleToClear() {
    for (int onlyId : kGuideObstacleIds) {
        if (BuildingBase* obstacle = objectWithId(onlyId)) return obstacle;
    }
    return nullptr;
}

// Used by sub-steps 1, 3 and 4 of the task, so it has to bear being called again while the button
// is already showing.
void raiseTaskButton() {
    hud()->newerTaskButton->setVisible(true);
    PlayerDataManager::getInstance()->newerTaskHint = true;
    hud()->initNewerTaskRight();
    GameUILayer::twinkle(hud()->newerTaskButton);
}
}  // namespace

void NewbieGuideController::newbieGUideFriendsShop() {
    if (resuming() && progress() == 1) {
        // newbieGuideFirnedsArrive() can jump back into this method while progress is still 1.
        // Clearing the flag first keeps this branch from being taken again and again.
        isFirstDetection = false;
        return newbieGuideFirnedsArrive();
    }
    if (resuming() && progress() == 2) nowSingleStepIndex = kBackHome;
    switch (nowSingleStepIndex) {
        case 0:
            setProgress(0);
            hideBubble();
            figureTo(kFigureHome);
            return map()->newbieGuidePemra();
        case 1: return overlay("newbieGuideFriendsInfo", "newbieGuide_Pemra.mp3", Friend);
        case kChooseFriend:
            hud()->setDisplay(true);
            GameUILayer::twinkle(hud()->friendButton);
            return hud()->newbieGuideUIArrowVisible({visibleSize().width - 45, 110});
        case 3: return overlay("newbieGuideFriendsSubmitOpenShop", "newbieGuide_UseShop.mp3");
        // The friend's market is open; playCloseMarketPanel() takes the guide on to sub-step 5.
        case 4: return;
        case kMarketClosed: return overlay("newbieGuideFriendsShopClose");
        case 6:
            hud()->goHomeButton->setVisible(true);
            return hud()->viewNewbieGuideArrowIsGoHome(hud()->goHomeButton->getPosition() + kAboveGoHome,
                                                       hud()->goHomeButton);
        default: return guideClearing();
    }
}

// Handles sub-step 7 and those after it: a text, a pan to the obstacle, then an arrow. The text
// comes even with no obstacle left; the step is then finished at sub-step 8.
void NewbieGuideController::guideClearing() {
    BuildingBase* obstacle = obstacleToClear();
    if (nowSingleStepIndex == kBackHome) {
        overlay("newbieGuideFriendSClearBuildign", "newbieGuide_ClearBuilding.mp3");
        setProgress(2);
    } else if (!obstacle) {
        // Both can have been cleared in the free play of level 4; with the gates shut nothing else would move on.
        finishStep(kObstacleCleared);
    } else if (nowSingleStepIndex == kBackHome + 1) {
        cameraOn(obstacle);
    } else {
        arrowAt(obstacle, kAboveObstacle);
    }
}

void NewbieGuideController::newbieGuideFirnedsArrive() {
    if (!map()) return;
    // Runs on each arrival, whatever the current step; the rest is for the friend step only.
    map()->viewNewbieGuideResourece();
    if (!isStep(GuideStep::FriendsBuyItem)) return;
    const int stored = progress();
    if (onOwnFarm()) {
        // Back home with progress 0 means that the friend's market was never opened, so the visit
        // starts over. With 1 the guide goes on to clearing, and higher values need nothing here.
        if (stored == 0) return goToSubStep(0);
        if (stored == 1) return goToSubStep(kBackHome);
        return;
    }
    BuildingBase* stall = firstOf(ModelId::kMarket);
    if (stored != 0 || !stall) return;
    LayerManager::getInstance()->scrollView->setZoomScale(kVisitZoom);
    // Hidden so that the player can't leave before the shopping; sub-step 6 shows it again.
    hud()->goHomeButton->setVisible(false);
    cameraOn(stall);
}

void NewbieGuideController::playGotoFriends() {
    if (isStep(GuideStep::FriendsBuyItem)) GameUILayer::stopTwinkle(hud()->friendButton);
}

void NewbieGuideController::playOpenFriendsMarket() {
    // From now on a return home leads to the clearing instead of a new visit.
    if (isStep(GuideStep::FriendsBuyItem)) setProgress(1);
}

void NewbieGuideController::playCloseMarketPanel() {
    if (isStep(GuideStep::FriendsBuyItem) || isStep(GuideStep::Market)) {
        // Moves forward only. Closing at sub-step 3 or 4 gives 5, while 6 stays 6. In the market
        // step 5 is the pan to the advert board, so one constant serves both steps.
        goToSubStep(std::max(nowSingleStepIndex, kMarketClosed));
    }
}

void NewbieGuideController::newbieGuideSetName() {
    switch (nowSingleStepIndex) {
        case 0: return cameraOn(firstOf(ModelId::kAchievementBoard));
        case 1: return overlay("newbieGuideSetNameInfo", "newbieGuide_Name.mp3");
        // The guide waits on this panel until playSetNameOver() raises the number to 3, which
        // finishes the step.
        case 2: PanelManager::getInstance()->openPanelbyEnum(PanelEnum::SetGameName); return;
        case 3: return finishStep(1);
        default: return;
    }
}

void NewbieGuideController::playSetNameOver() {
    if (isStep(GuideStep::SetName)) goToSubStep(nowSingleStepIndex + 1);
}

void NewbieGuideController::newbieGUideNewerTask() {
    if (resuming()) {
        // Progress 0 to 4 gives sub-steps 0, 1, 1, 3 and 5. Progress 2, with the task already
        // opened, goes back to 1 so that the button is raised again. The clamp keeps other values
        // inside the table.
        constexpr int kSubStepByProgress[] = {0, 1, 1, task::kDone, task::kResumedClaim};
        nowSingleStepIndex = kSubStepByProgress[std::clamp(progress(), 0, 4)];
    }
    switch (nowSingleStepIndex) {
        case 0: return overlayOverSounds("newbieGuideNewerTask1", "newbieGuide_Guidethetask1.mp3");
        case 1: setProgress(1); return raiseTaskButton();
        case task::kShopping: return;
        case task::kDone: GameUILayer::stopTwinkle(hud()->shopButton); return raiseTaskButton();
        case task::kClaimed:
            raiseTaskButton();
            setProgress(task::kFinishedProgress);
            // Emptied before the detection, so that it looks for a new step instead of carrying on
            // with this one.
            nowStepName.clear();
            return newbieGuideDetectionStep();
        default: return newbieGUideNewerTaskFull();
    }
}

void NewbieGuideController::newbieGUideNewerTaskClick() {
    if (!isStep(GuideStep::NewerTask)) return;
    setProgress(2);
    // Sub-step 2 does nothing: the player shops freely until newbieGUideNewerTaskComplete()
    // reports the task done.
    goToSubStep(task::kShopping);
}

void NewbieGuideController::newbieGUideNewerTaskComplete() {
    if (isStep(GuideStep::NewerTask)) goToSubStep(task::kDone);
}

void NewbieGuideController::newbieGUideNewerTaskFull() {
    if (!isStep(GuideStep::NewerTask)) return;
    overlay("newbieGuideNewerTask2", "newbieGuide_Guidethetask2.mp3");
    // Set back to 3 so that the sub-step following the overlay is 4, kClaimed. This also holds
    // when a restart came in through sub-step 5.
    nowSingleStepIndex = task::kDone;
    // A restart before the overlay is closed finds 4, and the table above brings this text back.
    setProgress(4);
}
