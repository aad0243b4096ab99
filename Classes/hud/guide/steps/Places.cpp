// Levels 17 to 27: the fire balloon, the mine and the secret garden. These steps only point; the gates stay open.
#include "data/GameIds.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "garden/GardenDataManager.h"
#include "garden/SecretGardenLand.h"
#include "garden/SecretGardenMapLayer.h"
#include "garden/SecretGardenSynthesisTree.h"
#include "hud/guide/GuideStage.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/layers/BuildingLayer.h"
#include "map/objects/BuildingBase.h"
#include "map/touch/DragScaleLayer.h"
#include "map/transport/Balloon.h"

using namespace stage;

namespace {
constexpr Point kAboveBalloonBase{50, 200};
constexpr Point kAboveMine{0, 200};
constexpr Point kAboveGardenGate{-150, 300};
constexpr Point kAboveGardenPlot{0, 60};
constexpr Point kAboveGardenTree{0, 180};
constexpr GridCell kFirstGardenPlot{3, 4};
constexpr float kBalloonPanSeconds = 0.5f;
constexpr int kPaidToOpen = 2;  // the progress of the balloon and the mine once their price has been shown

bool inGarden() { return PlayerDataManager::getInstance()->inSecretGarden; }
}  // namespace

void NewbieGuideController::newbieGuideblloon() {
    BuildingBase* base = firstOf(ModelId::kFireBalloon);
    if (resuming()) {
        // Progress 2 stands for waiting, not for a sub-step, so it is handled apart; other values,
        // like 0 and 1, serve as the sub-step itself.
        if (progress() == kPaidToOpen) {
            // Until the base is built and opened there is nothing new to show.
            if (lifeOf(ModelId::kFireBalloon) == Life::GiftBox) {
                cameraOn(base);
                playJianZaoReQiQiuOver();
            }
            return;
        }
        nowSingleStepIndex = progress();
    }
    switch (nowSingleStepIndex) {
        case 0: return overlay("newbieGuideBlloonInfo", "newbieGuide_Balloon.mp3");
        case 1: setProgress(1); return cameraOn(base);
        case 2: return arrowAt(base, kAboveBalloonBase);
        // Sub-step 3 is reached through blloonStartUse, or by a resume with progress 3.
        default: setProgress(3); return map()->setNewbieGuideArrowGotoBlloon();
    }
}

void NewbieGuideController::playTouchBuidlingOpenJianZaoMoeny() {
    if (isStep(GuideStep::Balloon) || isStep(GuideStep::Mine)) setProgress(kPaidToOpen);
    // This part runs whichever step is on; in the garden the arrow is left alone.
    if (!inGarden()) hideArrow();
}

void NewbieGuideController::playJIanZaoReQiQiu() {
    if (isStep(GuideStep::Balloon)) hideArrow();
}

void NewbieGuideController::playJianZaoReQiQiuOver() {
    if (isStep(GuideStep::Balloon)) arrowAt(firstOf(ModelId::kFireBalloon), kAboveBalloonBase);
}

void NewbieGuideController::blloonStartUse(Node* balloon) {
    if (!isStep(GuideStep::Balloon)) return;
    // Placed one before the sub-step that points at the balloon, since the camera's arrival moves
    // on by one.
    nowSingleStepIndex = 2;
    setProgress(3);
    // The base calls this as it opens, while the balloon is still flying in: the camera follows the balloon until it
    // has landed, so that the arrow of the next sub-step finds it at rest.
    Node* target = map()->balloon ? map()->balloon.get() : balloon;
    // The balloon on the map comes first and the argument is the fallback; with neither, no
    // tracking starts.
    if (target) LayerManager::getInstance()->dragScaleLayer->registerCameraTrackingNode2(target, kBalloonPanSeconds);
}

void NewbieGuideController::closeBlloonPanel() {
    if (!isStep(GuideStep::Balloon)) return;
    setProgress(4);
    hideArrow();
    // The step is closed by clearing its name, without finishStep.
    nowStepName.clear();
}

void NewbieGuideController::newbieGuideMine() {
    BuildingBase* mine = firstOf(ModelId::kMine);
    if (resuming()) {
        // Marks the resume as dealt with before playMineJianUse moves to sub-step 3, so that later
        // calls go to the switch.
        isFirstDetection = false;
        if (progress() == kPaidToOpen) {
            // A mine still in its gift box gets the arrow again; a mine in use goes on to its
            // overlay; in other states the step waits.
            if (lifeOf(ModelId::kMine) == Life::GiftBox) playMineJiaoZaoOver();
            if (lifeOf(ModelId::kMine) == Life::InUse) {
                playMineJianUse();
                // playMineJianUse has set sub-step 3, so 2 is placed here and the camera's arrival
                // brings 3 again.
                resumeAfterPan(nowSingleStepIndex - 1, mine);
            }
            return;
        }
        nowSingleStepIndex = progress();
    }
    switch (nowSingleStepIndex) {
        case 0: return overlay("newbieGuideMine", "newbieGuide_Mine.mp3");
        case 1: setProgress(1); return cameraOn(mine);
        case 3: return overlay("newbieGuideMineUseInfo");
        // Takes in sub-step 2, which comes after the pan to the mine.
        default: return arrowAt(mine, kAboveMine);
    }
}

void NewbieGuideController::playMineJiaoZaoOver() {
    if (!isStep(GuideStep::Mine)) return;
    arrowAt(firstOf(ModelId::kMine), kAboveMine);
    // Sub-step 1 is placed so that the arrival leads to 2, which sets the arrow once more.
    resumeAfterPan(1, firstOf(ModelId::kMine));
}

void NewbieGuideController::playMineJianUse() {
    if (isStep(GuideStep::Mine)) goToSubStep(3);
}

void NewbieGuideController::newbieGuideSecretGarden() {
    BuildingBase* gate = firstOf(ModelId::kGardenGate);
    switch (nowSingleStepIndex) {
        case 0: return cameraOn(gate);
        case 1: return overlay("newbieGUideSecretGarden", "newbieGuide_SecretGarden.mp3");
        default: setProgress(1); return arrowAt(gate, kAboveGardenGate);
    }
}

void NewbieGuideController::newbieGuideSecretGarden2() {
    SecretGardenMapLayer* garden = LayerManager::getInstance()->secretGardenMapLayer;
    // Outside the garden nothing is shown and the sub-step stays, so a detection can be repeated
    // once the garden layer is there.
    if (!inGarden() || !garden) return;
    auto* data = GardenDataManager::getInstance();
    // With progress 1 the overlays and the plot are skipped and the arrow goes to the tree.
    if (progress() == 1) nowSingleStepIndex = 3;
    switch (nowSingleStepIndex) {
        case 0: return overlay("newbieGUideSecretLand");
        case 1: return overlay("newbieGUideSecretCropLand");
        case 2:
            if (Node* plot = data->getGardenLandRowAndColumn(kFirstGardenPlot.row, kFirstGardenPlot.column)) {
                garden->setNewbiwGuideArrowPoint(plot->getPosition() + kAboveGardenPlot, true);
            }
            return;
        default:
            if (Node* tree = data->getGardenSynthesisBuildng(ModelId::kGardenTree)) {
                garden->setNewbiwGuideArrowPoint(tree->getPosition() + kAboveGardenTree, false);
            }
    }
}

void NewbieGuideController::playGardenCloseBuildingMenu() {
    // A closed menu brings the next target: from the two overlays to the plot and on to the tree.
    // Past 3 the tree is shown again.
    if (isStep(GuideStep::SecretGarden2)) goToSubStep(nowSingleStepIndex + 1);
}
