#pragma once

#include <string>
#include <vector>

#include "Prelude.h"
#include "hud/guide/GuideCodes.h"
#include "map/animals/AnimalBase.h"

class BuildingBase;
class Land;
class MovieClip;
struct GuideStepRow;

// Leads a new player through the steps of each level and gates what may be touched meanwhile.
// The step table is GuideStepRow.cpp, the gates GuideGates.cpp, and steps/ has the scripts, a file a chapter.
class NewbieGuideController : public Node {
public:
    static NewbieGuideController* getInstance();
    static void cleanNewbeiGUideController();
    bool init();

    bool isGuiding = false;  // the gates are shut
    bool isInited = false;   // the first detection on the farm has run
    bool isVisitorStepUnseen = true;
    std::string nowStepName;
    bool isFirstDetection = true;

    bool isStep(const char* step) const { return nowStepName == step; }
    int getNewbieGuideNowSingleStepIndex() const { return nowSingleStepIndex; }

    // The step machine and its stored progress.
    void initNewbieGuide();
    void inittDelayCallFunction();
    void newbieGuideDetectionStep();
    void setServerNewbeiGuidData(const std::string& step, int value);
    int getUserData(const std::string& step);
    // What the device has stored, without the restore of the server's step.
    int storedValue(const std::string& name) const;
    void setUesrData(const std::string& step, int value, bool send = true);
    void openPlayFlashPanel(int movieIndex);

    // The gates: true means allowed. A refusal shows its own tip.
    bool newbieGUideLegalOperation(int code);
    bool newbieGUideLegalOperationUI(int code);
    bool newbieGUideLegalOperationCanShu(int modelId, BuildingBase* obstacle);
    // For a close button: false, with the tip, while the running step is the one that uses the panel of this code.
    bool mayClosePanel(int code);

    // Hooks. Each does nothing outside its own step, so callers need not check. Level 1:
    void playHarvestLand();
    void playCropLadn();
    void playStartUseAnimalHouse();
    void playBuyAnimal();
    void playFeedAnimal();
    void playAnimalChengshu(int onlyId = 0);  // an animal's product is ready
    void playHarvestAnimal();

    // Level 2: the bread house.
    void playBuyBreadHouse();
    void playSynthetiseBulidingEstablishOver();
    void playStartUserBreadHouse();
    void BreadHouseAddItem();
    void playHarvestSynItem();
    bool newbieGUideIsSynTink() const;  // the bread recipe blinks
    void playTouchSynthetiseBuilding();
    void playStartKaoMianBao();  // the bread is baking

    // Level 3: the visitor, new plots, the feed mill (SiLiaoChang) and more hens.
    void visitorIntoScene();
    void visitorWaitScene() {}
    void newbieGuideGuestFiends();
    void visitorPanelClose();
    void playBuyLand(int onlyId);
    bool newbieGuideNowIsBuyNewLand();
    void playBuySiLiaoChang();
    void playStartUserSiLiaoChang();
    void SiLiaoChangAddItem();
    void playHarvestSiLiaoChangItem();
    bool newbieGUideIsSiLiaoChangTink() const;  // the feed recipe blinks
    bool newbieGuideBuySiLiaoChang() const;
    void playStartJiLiang();  // the hen feed is being milled
    void playBuyAnimal2();
    void playFeedAnimal2();
    void playAnimalChengshu2(int onlyId = 0);
    void playHarvestAnimal2();

    // Level 4: the first order (dingdan).
    void newbieGuideCameraFollowShip();
    bool isSendOrderFormSubmit();
    void dingdanTiJiao();    // it was delivered
    void dingdanYouMoney();  // the ship is back with the money
    void dingdanGetMoney();

    // Level 5: a friend's farm, the name and the task chain.
    void newbieGuideFirnedsArrive();
    void playGotoFriends();
    void playOpenFriendsMarket();
    void playCloseMarketPanel();
    void playSetNameOver();
    void newbieGUideNewerTaskClick();
    void newbieGUideNewerTaskComplete();
    void newbieGUideNewerTaskFull();

    // Levels 6 to 15.
    void playSelectPlayerInfo();
    void playerInfoPanelClose();
    bool playerSetInfoNewbieOver();
    void playOpenMarketPanel();
    void playOpenAdver();
    void playBuyDecortion(int onlyId);
    void playUseTurnTurn();  // the spin wheel
    void playUseNiuDan();    // the gacha

    // Levels 17 to 27: the fire balloon (ReQiQiu), the mine and the garden. JianZao is construction.
    void playTouchBuidlingOpenJianZaoMoeny();
    void playJIanZaoReQiQiu();
    void playJianZaoReQiQiuOver();
    void blloonStartUse(Node* balloon = nullptr);
    void closeBlloonPanel();
    void playMineJiaoZaoOver();
    void playMineJianUse();
    void playGardenCloseBuildingMenu();

    // Moments that the game reports and no step waits for.
    void playSecretGardenUse() {}
    void playSecretGardenZaoOver() {}
    void playCloseCangKuPanel() {}

private:
    friend struct GuideStepRow;

    // What moves a sub-step on.
    void cameraMoveOver();
    void newbieGuideToNext();
    void movieClipOver(const Node* clip);
    void advanceAfter(float seconds);
    void delayCallbackFunction();
    void goToSubStep(int subStep);
    void finishStep(int finalProgress);
    // Pans to the target, and moves the sub-step on when it is at rest. Without a target the step waits. A camera that
    // already follows something stays with it. The pan lasts as long as the last pan time that was set.
    void cameraOn(Node* target);
    void cameraOn(Node* target, float panSeconds);
    // A script is resuming while the first detection plays it: it places its sub-step from the stored progress.
    bool resuming() const { return isFirstDetection; }
    void resumeAfterPan(int subStep, Node* target);
    void cameraOnEach(const std::vector<Land*>& chosen);

    const GuideStepRow* findUnfinishedStep(int level);
    void enterStep(const GuideStepRow& step);
    void endGuiding(int level);
    int progress() { return getUserData(nowStepName); }
    void setProgress(int value) { setUesrData(nowStepName, value); }
    bool setArrowPointToStateAniaml(AnimalBase::State state);

    // The scripts: each shows its step's current sub-step.
    void newbieGuideStart0();
    void newbieGuideStart();
    void newbieGuideHarvestLand();
    void newbieGuideCropLand();
    void newbieGUideCropProcess();
    void newbieGuideStartUseAnimalHouse();
    void newbieGuideBuyAnimal();
    void newbieGuideFeedAnimal();
    void newbieGuideQuickAnimal();
    void newbieGuideHarvestAnimal();
    void newbieGUideBuyBreadHouse();
    void newbieGuideVisitor();
    void newbieGUideOpenSiLiaoChang();
    void newbieGuideBuyAnimal2();
    void newbieGuideFeedAnimal2();
    void newbieGuideQuickAnimal2();
    void newbieGuideHarvestAnimal2();
    void newbieGuideOrderForm();
    void newbieGUideFriendsShop();
    void newbieGuideSetName();
    void newbieGUideNewerTask();
    void newbieGuideSetPlayerInfo();
    void newbieGuideMarket();
    void newbieGuideDecorationBuilding();
    void newbieGuideTurnTurn();
    void newbieGuideSmallCloud();
    void newbieGUideNiuDan();
    void newbieGuideblloon();
    void newbieGuideMine();
    void newbieGuideSecretGarden();
    void newbieGuideSecretGarden2();

    // What several scripts share.
    void resumeAtAnimalHouse(bool orLess = false);  // or less: a progress below 0 counts as none
    void guideFeeding();
    void guideSpeedUp(int finishedProgress, const char* textKey);
    void guideCollecting();
    void countAnimal(AnimalBase::State remainingState, int finishedProgress);
    void countCollection();
    bool resumeVisitor();
    void guideNewPlots();
    void resumeOrderForm();
    void guideClearing();
    void introduceMachine(int modelId, const char* textKey, const char* voice);

    std::string serverStepName;
    int serverStepValue = 0;
    Weak<MovieClip> startClip;
    bool delayAdvancePending = false;
    int nowSingleStepIndex = 0;
};
