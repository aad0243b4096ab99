/*
 * Runs the guide as a step machine driven by events. Detection looks for the first unfinished step
 * of the player's level and plays its script, which shows the current sub-step; a camera arrival,
 * a closed overlay or a timer then raises the sub-step and detects again. The sub-step lives in
 * memory only, while the progress that decides whether a step is over is stored per player and
 * reported to the server. On entering the farm, the step that the server named is merged into that
 * storage, so it must be set before the first detection.
 */
#include "hud/guide/NewbieGuideController.h"

#include <utility>

#include "analytics/Analytics.h"
#include "app/MainScene.h"
#include "component/PanelManager.h"
#include "data/FeatureLevels.h"
#include "data/GameConfig.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "hud/guide/GuideStage.h"
#include "hud/guide/GuideStepRow.h"
#include "hud/guide/NewbieGuidePanel.h"
#include "hud/panels/NetworkErrorPanel.h"
#include "map/animals/AnimalHouse.h"
#include "map/touch/DragScaleLayer.h"
#include "net/SocketSendController.h"
#include "social/gacha/NiuDanPanel.h"
#include "social/wheel/ZhuanZhuanLePanel.h"

namespace {
// Above the highest finishedAt in the table, 7, and not 0, so it passes both the usual >= test and
// the NotZero test.
constexpr int kRestoredAsFinished = 99;
// One character long on purpose: getUserData restores only from names longer than that, so the
// restore stops, yet the name is not empty, so findUnfinishedStep still passes over Start.
constexpr const char* kServerStepUsed = "1";
constexpr float kFirstDetectionDelay = 0.1f;

Ref<NewbieGuideController> instance;

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }

// Progress is kept per player: player 12 has the step "mine" under "12_mine", so accounts on one
// device don't mix.
std::string settingsKey(const std::string& name) { return format("%d_%s", player().playerId, name); }

// The notice opens in place of the panels in front. The spin wheel and the gacha ask for detection as their draw
// starts, and would be swept away before the prize that the server books has been shown and booked; a lost link
// ends a guide movie, and its notice would sweep away the only way to log in again.
bool noticeMustWait() {
    const PanelManager* panels = PanelManager::getInstance();
    return panels->findOpen<ZhuanZhuanLePanel>() || panels->findOpen<NiuDanPanel>() ||
           panels->findOpen<NetworkErrorPanel>();
}

bool guideIsOn() {
    return player().loginFlag5 != 0 && GameConfig::getInstance()->getConfigInfo("Game_NewbieGuide") != 0;
}
}  // namespace

NewbieGuideController* NewbieGuideController::getInstance() {
    if (!instance) instance = make<NewbieGuideController>();
    return instance;
}

// Listeners and timers hold callbacks into this object, so they go before the reference does. The
// next getInstance builds a fresh controller with default state.
void NewbieGuideController::cleanNewbeiGUideController() {
    if (!instance) return;
    instance->stopListening();
    instance->unscheduleAll();
    instance = nullptr;
}

bool NewbieGuideController::init() {
    listen(events::kNewbieGuideFullClose, [this] { newbieGuideToNext(); });
    listen(events::kCameraMoveOver, [this] { cameraMoveOver(); });
    listen(events::kMovieClipPlayOver, [this](const Event& event) { movieClipOver(event.object<Node>()); });
    return true;
}

void NewbieGuideController::initNewbieGuide() {
    scheduleOnce("firstDetection", kFirstDetectionDelay, [this] { inittDelayCallFunction(); });
}

void NewbieGuideController::inittDelayCallFunction() {
    isInited = true;
    nowSingleStepIndex = 0;
    // Holds for this one detection: getUserData restores the server's step and scripts see
    // resuming() as true. It is cleared before the read of UseAnimalHome below, which must not
    // mark that step as finished.
    isFirstDetection = true;
    newbieGuideDetectionStep();
    isFirstDetection = false;
    if (guideIsOn() && player().level == 1 && getUserData(GuideStep::UseAnimalHome) <= 1 && stage::henHouse()) {
        stage::henHouse()->setAnimalHomeIsNewbieGuide();
    }
}

void NewbieGuideController::newbieGuideDetectionStep() {
    if (!guideIsOn() || !stage::hud() || !stage::map()) return;
    // FriendsBuyItem is the one step that goes on away from the player's own farm.
    if (!stage::onOwnFarm() && !isStep(GuideStep::FriendsBuyItem)) return;
    if (const GuideStepRow* step = findUnfinishedStep(player().level)) {
        enterStep(*step);
    } else {
        endGuiding(player().level);
    }
}

// Not a pure search: reading progress during the first detection can write it, and level 2 also
// sends an event. Null means that the level has nothing left to guide.
const GuideStepRow* NewbieGuideController::findUnfinishedStep(int level) {
    // If the server's step is still HarvestAnimal, no level 2 row matches it, and BuyBreadHouse
    // would be stored as 99 and skipped.
    if (level == 2) {
        customEvents().dispatch(events::kNewbieGuideUseAnimalHouse);
        getUserData(GuideStep::HarvestAnimal);  // uses up a server step that is still level 1's last
    }
    for (const GuideStepRow& step : GuideStepRow::all()) {
        if (step.level != level) continue;
        const std::string name = step.name;
        if (name == GuideStep::SetName && !player().playerName.empty()) continue;
        // While SetName is the current step, a NewerTask that was only restored as finished goes
        // back to 0 and gets its turn. Progress of 5 reached by playing stays.
        if (name == GuideStep::NewerTask && isStep(GuideStep::SetName) && getUserData(name) == kRestoredAsFinished) {
            setUesrData(name, 0);
        }
        const int stored = getUserData(name);
        if (name == GuideStep::HelloWorld) logLine("getUserData(NEWBIE_GUIDE_HelloWorld) :%d", stored);
        if (name == GuideStep::Visitor) logLine(" getUserData(NEWBIE_GUIDE_VISITOR):%d", stored);
        if (step.isFinished(stored)) continue;
        if (name == GuideStep::Start && !serverStepName.empty()) continue;
        return &step;
    }
    return nullptr;
}

void NewbieGuideController::enterStep(const GuideStepRow& step) {
    // Detection enters the same step again after each sub-step, so the sub-step returns to 0 only
    // when the step changes.
    if (!isStep(step.name)) {
        nowSingleStepIndex = 0;
        nowStepName = step.name;
    }
    if (!step.has(GuideStepRow::OpenGates)) isGuiding = true;
    if (isStep(GuideStep::Visitor)) isVisitorStepUnseen = false;
    (this->*step.script)();
}

void NewbieGuideController::endGuiding(int level) {
    isGuiding = false;
    if (level >= FeatureLevel::kDailyNotice && !noticeMustWait()) MainScene::showNotice();
    // Needs the step's name, so it stays ahead of the clear below.
    if (nowSingleStepIndex == 0) TDCCMission::onBegin(nowStepName);
    // A name left standing would let its hooks reopen the finished step.
    nowStepName.clear();
}

void NewbieGuideController::setServerNewbeiGuidData(const std::string& step, int value) {
    serverStepName = step;
    serverStepValue = value;
}

// While the farm is being entered, every step that is read before the server's step counts as finished.
int NewbieGuideController::getUserData(const std::string& step) {
    // With "crop_land" at 3 from the server on level 1, Start, HelloWorld and HarvestLand are
    // stored as 99, then CropLand as 3. As 3 is below 6, CropLand is the step that runs, and later
    // reads come from storage.
    if (isFirstDetection && serverStepName.size() > 1) {
        if (step != serverStepName) {
            setUesrData(step, kRestoredAsFinished);
            return kRestoredAsFinished;
        }
        setUesrData(step, serverStepValue);
        serverStepName = kServerStepUsed;
    }
    const int value = storedValue(step);
    logLine("key12 :%s  value:%d", settingsKey(step), value);
    return value;
}

int NewbieGuideController::storedValue(const std::string& name) const { return settings().getInt(settingsKey(name)); }

// Stored and flushed before it is sent, so the device has the progress whatever becomes of the
// message.
void NewbieGuideController::setUesrData(const std::string& step, int value, bool send) {
    settings().setInt(settingsKey(step), value);
    settings().flush();
    if (send) SocketSendController::getInstance()->sendNewbieGuidSaveStop(step, value);
}

void NewbieGuideController::goToSubStep(int subStep) {
    nowSingleStepIndex = subStep;
    newbieGuideDetectionStep();
}

// Moves on only if the value meets the step's own finishing rule; with a smaller one, detection
// plays the same step again.
void NewbieGuideController::finishStep(int finalProgress) {
    setProgress(finalProgress);
    newbieGuideDetectionStep();
}

void NewbieGuideController::cameraOn(Node* target) {
    if (target) LayerManager::getInstance()->dragScaleLayer->registerCameraTrackingNode(target);
}

// The pan time is set even without a target, and stays for later pans.
void NewbieGuideController::cameraOn(Node* target, float panSeconds) {
    LayerManager::getInstance()->dragScaleLayer->moveSeconds = panSeconds;
    cameraOn(target);
}

// Does not play the script now. In a step with the Camera trait the arrival adds one, so pass the
// sub-step before the one to show: 4 shows 5.
void NewbieGuideController::resumeAfterPan(int subStep, Node* target) {
    nowSingleStepIndex = subStep;
    cameraOn(target);
}

void NewbieGuideController::cameraMoveOver() {
    const GuideStepRow* step = GuideStepRow::find(nowStepName);
    if (step && step->has(GuideStepRow::Camera)) ++nowSingleStepIndex;
    newbieGuideDetectionStep();
}

void NewbieGuideController::newbieGuideToNext() {
    const GuideStepRow* step = GuideStepRow::find(nowStepName);
    // HelloWorld has neither the Camera nor the Overlay trait and counts in stored progress
    // instead: the first closed overlay takes it from 0 to 1, which finishes it.
    if (isStep(GuideStep::HelloWorld)) setProgress(progress() + 1);
    if (step && step->has(GuideStepRow::Overlay)) ++nowSingleStepIndex;
    newbieGuideDetectionStep();
}

void NewbieGuideController::advanceAfter(float seconds) {
    delayAdvancePending = true;
    scheduleOnce("advance", seconds, [this] { delayCallbackFunction(); });
}

void NewbieGuideController::delayCallbackFunction() {
    // The flag is cleared before the script runs, so a script that calls advanceAfter again sets
    // it anew and isn't undone.
    if (std::exchange(delayAdvancePending, false)) goToSubStep(nowSingleStepIndex + 1);
}

// The index counts from 0, but the server and guideMovieLevel get it plus one: movie 0 is recorded
// as 1. That happens even when the list has no such movie and no panel opens.
void NewbieGuideController::openPlayFlashPanel(int movieIndex) {
    SocketSendController::getInstance()->sendNewbieGuideFlash(movieIndex + 1);
    player().guideMovieLevel = movieIndex + 1;
    if (GameUILayer* hud = stage::hud()) hud->newbieGuidePromptDetection();
    const std::vector<NewGuildData> movies = player().getCurrentViewNewbeiGuide();
    if (movieIndex >= static_cast<int>(movies.size())) return;
    Panel* opened = PanelManager::getInstance()->openPanelbyEnum(PanelEnum::NewbieGuide, 1);
    if (auto* panel = dynamic_cast<NewbieGuidePanel*>(opened)) {
        panel->playMovieClipType(movies[movieIndex].id, movies[movieIndex].sname);
    }
}
