// Levels 6 to 15: the profile, the market, decorations, the spin wheel, the errand cloud and the gacha.
#include "component/Button1.h"
#include "component/CommonTools.h"
#include "data/GameIds.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/GuideStage.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/shop/ShopPanel.h"
#include "hud/topbar/MainInfo.h"
#include "map/cloud/SmallCloud.h"
#include "map/layers/BuildingLayer.h"
#include "map/mascot/MascotModel.h"
#include "map/objects/BuildingBase.h"

using namespace stage;

namespace {
constexpr const char* kBoughtDecoration = "decortion_buidling_onlyId";  // kept on the device only
// So 10 still reads as no purchase, while 11 would be taken for a decoration's id.
constexpr int kNoDecorationYet = 10;  // a stored id up to this is an empty value, not a unique id
constexpr int kProfileClosed = 4;
constexpr Point kAboveStall{0, 230};
constexpr Point kAboveAdvertBoard{0, 110};
constexpr Point kAboveMachine{0, 200};
constexpr Point kAboveCloud{-10, 230};
constexpr Point kBesideCloud{150, 100};
constexpr float kCloudPanSeconds = 0.1f;
constexpr float kCloudBubbleSeconds = 1;

void pointAt(int modelId, Point offset, const char* textKey) {
    figureBeside(firstOf(modelId));
    bubble(textKey);
    arrowAt(firstOf(modelId), offset);
}
}  // namespace

void NewbieGuideController::newbieGuideSetPlayerInfo() {
    Node* head = hud()->mainInfo->headButton;
    // Sub-steps 2 and 3 have no branch: there the guide waits for the player to open and close the
    // profile.
    if (nowSingleStepIndex == 0) {
        overlayOverSounds("newbieGuidePlayerInfoContent1", "newbieGuide_PlayerInfoContent1.mp3");
    } else if (nowSingleStepIndex == 1) {
        GameUILayer::twinkle(head);
        hud()->newbieGuideHeadArrowVisible({55, visibleSize().height - 125});
    } else if (nowSingleStepIndex >= kProfileClosed) {
        GameUILayer::stopTwinkle(head);
        setProgress(1);
    }
}

void NewbieGuideController::playSelectPlayerInfo() {
    // The number rises on each call within this step, but only the call that finds 2 shows the
    // text and leaves 3. Outside the step the && stops before the increment, so another step's
    // number is left alone.
    if (isStep(GuideStep::HeadInfo) && nowSingleStepIndex++ == 2) {
        overlayOverSounds("newbieGUidePlayerInfoContent2", "newbieGuide_PlayerInfoContent2.mp3");
    }
}

void NewbieGuideController::playerInfoPanelClose() {
    if (!isStep(GuideStep::HeadInfo)) return;
    GameUILayer::stopTwinkle(hud()->mainInfo->headButton);
    // Set outright, because the profile can be closed before the second text has been reached.
    nowSingleStepIndex = kProfileClosed;
    finishStep(1);
}

// Also true whenever another step is current, so a caller needn't ask for the step first.
bool NewbieGuideController::playerSetInfoNewbieOver() { return !isStep(GuideStep::HeadInfo) || progress() > 3; }

void NewbieGuideController::newbieGuideMarket() {
    // Progress 1 and 3 mean that a movie had been opened, for the market or the advert board, and
    // resume with a pan to that object. Progress 0 skips the greeting of sub-step 0, and 2 goes
    // straight on to the advert board.
    if (resuming()) {
        if (progress() == 1) return resumeAfterPan(2, firstOf(ModelId::kMarket));
        if (progress() == 3) return resumeAfterPan(6, firstOf(ModelId::kAdvertBoard));
        if (progress() == 0) nowSingleStepIndex = 1;
        if (progress() == 2) nowSingleStepIndex = 5;
    }
    // Sub-steps 0 to 4 deal with the market and 5 to 8 with the advert board. The cases store 1
    // and 3; the hooks for opening the market and the advert board store 2 and 4, so progress
    // climbs in step with what the player has done.
    switch (nowSingleStepIndex) {
        case 0: return overlay("newbieGuide7LvTips");
        case 1: return cameraOn(firstOf(ModelId::kMarket));
        case 2: hideBubble(); return overlay("newbieGUideMarket", "newbieGuide_ShopSell.mp3");
        case 3: setProgress(1); return openPlayFlashPanel(7);
        case 4: return pointAt(ModelId::kMarket, kAboveStall, "newbieGUideSmallMascot7LvTips");
        case 5: return cameraOn(firstOf(ModelId::kAdvertBoard));
        case 6: hideBubble(); return overlay("newbieGuideAdvert", "newbieGuide_advert.mp3");
        case 7: setProgress(3); return openPlayFlashPanel(8);
        case 8: return pointAt(ModelId::kAdvertBoard, kAboveAdvertBoard, "newbieGUide7Lv2Tips");
        default: return;
    }
}

void NewbieGuideController::playOpenMarketPanel() {
    // From here a restart goes on at sub-step 5, the advert board, and leaves out the market.
    if (isStep(GuideStep::Market) && onOwnFarm()) setProgress(2);
}

void NewbieGuideController::playOpenAdver() {
    if (!isStep(GuideStep::Market)) return;
    logLine("NewbieGuideController::playOpenAdver");
    // Stored before the detection at the end, which works from the new value.
    setProgress(4);
    hideArrow();
    figureTo(kFigureHome);
    hideBubble();
    newbieGuideDetectionStep();
}

void NewbieGuideController::newbieGuideDecorationBuilding() {
    const int boughtId = storedValue(kBoughtDecoration);
    const bool hasBought = boughtId > kNoDecorationYet;
    // Progress 2 alone is not enough: the id lies on the device, so on another device it is
    // missing and the shop has to open again. Progress 2 with an id gives sub-step 2; progress 1
    // gives sub-step 1 in either case.
    if (resuming() && (progress() == 1 || progress() == 2)) nowSingleStepIndex = progress() == 2 && hasBought ? 2 : 1;
    switch (nowSingleStepIndex) {
        case 0:
            hideBubble();
            figureTo(kFigureHome);
            return overlay("newbieGuideDecorationBuilding", "newbieGuide_Decoraction.mp3");
        case 1:
            setProgress(1);
            openShop(ShopTab::Decorations, kGuideDecorationId);
            return GameUILayer::twinkle(hud()->shopButton);
        case 2:
            // Without an id there is no object to show, so the step waits for playBuyDecortion().
            if (!hasBought) return;
            setProgress(2);
            return cameraOn(objectWithId(boughtId));
        // The step ends itself here by storing 3 and emptying nowStepName, without going through
        // finishStep().
        default:
            GameUILayer::stopTwinkle(hud()->shopButton);
            openPlayFlashPanel(9);
            setProgress(3);
            nowStepName.clear();
    }
}

void NewbieGuideController::playBuyDecortion(int onlyId) {
    if (!isStep(GuideStep::Decoration)) return;
    hud()->shopStateHandler(false);
    // Has to be stored before the jump, because sub-step 2 reads the id back to find the object
    // for the camera.
    setUesrData(kBoughtDecoration, onlyId, false);
    goToSubStep(2);
}

// Shared by the spin wheel and the capsule machine: a text, a pan, then an arrow. It stores no
// progress; that is left to playUseTurnTurn() and playUseNiuDan(), when the player really uses the
// machine.
void NewbieGuideController::introduceMachine(int modelId, const char* textKey, const char* voice) {
    BuildingBase* machine = firstOf(modelId);
    switch (nowSingleStepIndex) {
        case 0: return overlay(textKey, voice);
        case 1: return cameraOn(machine);
        default: return arrowAt(machine, kAboveMachine);
    }
}

void NewbieGuideController::newbieGuideTurnTurn() {
    introduceMachine(ModelId::kSpinWheel, "newbieGUideTurnTurn", "newbieGuide_TurnTurn.mp3");
}

void NewbieGuideController::newbieGUideNiuDan() {
    introduceMachine(ModelId::kCapsuleMachine, "newbieGuideNiuDan", "newbieGuide_toy.mp3");
}

// The arrow from introduceMachine() stays until this call, and only the use of the wheel stores
// the step's progress.
void NewbieGuideController::playUseTurnTurn() {
    if (!isStep(GuideStep::SpinWheel)) return;
    hideArrow();
    setProgress(1);
}

void NewbieGuideController::playUseNiuDan() {
    if (!isStep(GuideStep::Gacha)) return;
    hideArrow();
    setProgress(1);
}

void NewbieGuideController::newbieGuideSmallCloud() {
    SmallCloud* cloud = map()->smallCloud;
    if (!cloud || !figure()) return;  // the cloud comes with level 14; until then there is nothing to show
    switch (nowSingleStepIndex) {
        case 0:
            // The mascot must stand still while it speaks, and its place is recorded before it is
            // moved. The last sub-step undoes both, so a way out that skips it would leave the
            // mascot standing by the cloud.
            figure()->roaming = false;
            figure()->recordPoint();
            cloud->newbieGuideSmallCloudEnterScene();
            return cameraOn(cloud, kCloudPanSeconds);
        case 1: {
            // The offset is added to the cloud's position first, and the sum is then turned into
            // the row and column that figureTo() takes. A cloud at (1000, 500) gives the point
            // (1150, 600).
            const auto cell = Tools::convertBuildingPointRowColumn(cloud->getPosition() + kBesideCloud);
            figure()->newbieGuideMascotFlip(true);
            figureTo(cell);
            bubble("newbieGUideSmallCloud1");
            CommonTools::playSoundEffect("newbieGuide_SmallCloud1.mp3");
            // A bubble, unlike an overlay, has no tap to wait for, so a timer of one second moves
            // the guide on.
            return advanceAfter(kCloudBubbleSeconds);
        }
        case 2: hideBubble(); return overlayOverSounds("newbieGuideSmallCloud2", "newbieGuide_SmallCloud2.mp3");
        case 3: return overlayOverSounds("newbieGuideSmallCloud3", "newbieGuide_SmallCloud3.mp3", Cloud);
        case 4: return overlay("newbieGuideSmallCLoud4");
        default:
            figure()->roaming = true;
            figure()->useRecordPoint();
            arrowAt(cloud, kAboveCloud);
            // Stored only at the end: a restart during the talk finds progress 0.
            setProgress(1);
    }
}
