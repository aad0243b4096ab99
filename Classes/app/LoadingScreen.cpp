/*
 * Drives one loading picture through start-up, farm and garden. A start call sets stage_, fills
 * the screen and schedules update, which then sends the stage's event or moves the bar. A farm
 * load waits at a mark until end2 starts the last stretch; after that comes the opening comic, if
 * this player has not seen it, and then enterGame. end, enterGame and endSecretGarden drop the
 * shared instance before they go on.
 */
#include "app/LoadingScreen.h"

#include "app/GameEventController.h"
#include "app/HelloWorld.h"
#include "app/MainScene.h"
#include "app/OpeningAnimationLayer.h"
#include "component/Ui.h"
#include "data/ConfigFileManager.h"
#include "data/EventManager.h"
#include "data/GameConfig.h"
#include "data/PlayerDataManager.h"
#include "garden/SecretGardenScene.h"
#include "hud/guide/NewbieGuideController.h"

namespace {

constexpr float kBarY = 70;
constexpr Point kBarMidpoint{0, 1};  // fills from the left
// Only the width grows; the height stays full.
constexpr Point kBarChangeRate{1, 0};
constexpr float kTipY = 24;
constexpr ui::TextStyle kTip = ui::style(kTextFont, 26, colors::kWhite).outlined({12, 127, 0}, 1);
constexpr int kAboveEverything = 100000;
constexpr float kRightsNoticeSeconds = 3;
constexpr float kFull = 100;
constexpr float kWaitingMark = 80;  // where the bar stays until the farm's data are in
constexpr float kLastStretchFrames = 60;

Ref<LoadingScreen> instance;

// The screen may be destroyed here, so callers must not use its members afterwards.
void forget() {
    if (instance) instance->removeFromParent();
    instance.reset();
}

}  // namespace

LoadingScreen* LoadingScreen::getInstance() {
    if (!instance) {
        logLine("Get LoadingScreen instance");
        instance = make<LoadingScreen>();
    }
    return instance;
}

LoadingScreen* LoadingScreen::existing() { return instance; }

Sprite* LoadingScreen::createBackdrop(std::string_view pictureName) {
    Sprite* backdrop = Sprite::create(pictureName);
    backdrop->setPosition(visibleSize().center());
    // Fits the height and keeps the proportions: a picture 640 high in a view 720 high is scaled
    // by 1.125. A height of 0 leaves the scale alone.
    if (const float height = backdrop->getContentSize().height; height > 0)
        backdrop->setScale(visibleSize().height / height);
    return backdrop;
}

void LoadingScreen::setAllDisplay(bool withBar) {
    removeAllChildren();
    addChild(createBackdrop());
    const float middle = visibleSize().width / 2;
    bar_ = nullptr;
    if (withBar) {
        ui::addPicture(this, "ui_longding_down.png", {middle, kBarY});
        bar_ = add(ProgressTimer::create("ui_longding_up.png"), {middle, kBarY});
        bar_->setMidpoint(kBarMidpoint);
        bar_->setBarChangeRate(kBarChangeRate);
        bar_->setReversed(false);
        // A new bar starts from the progress made so far; without a bar progress_ counts on all
        // the same.
        bar_->setPercentage(progress_);
    }
    ui::addLabel(this, ConfigFileManager::getInstance()->randomGetLoadingTips(), {middle, kTipY}, kTip);
}

void LoadingScreen::runInOwnScene() {
    audio::stopAllEffects();
    Scene* scene = Scene::create();
    scene->addChild(this);
    director().replaceScene(scene);
    scheduleUpdate();
}

void LoadingScreen::addJindu(float percent) {
    progress_ = std::min(progress_ + percent, kFull);
    if (bar_) bar_->setPercentage(progress_);
}

void LoadingScreen::update(float) {
    switch (stage_) {
        case Stage::StartUp:
            // Stops first, so the event goes out in one frame only.
            unscheduleUpdate();
            if (GameConfig::getInstance()->getConfigInfo("Game_Auto_LoadResourece")) {
                logLine("LoadingScreen::update");
                EventManager::dispatchEvent(events::kLoadReady);
            }
            break;
        case Stage::Garden:
            unscheduleUpdate();
            EventManager::dispatchEvent(events::kLoadSecretGarden);
            break;
        case Stage::Farm:
            // One point a frame, so 80 frames bring the bar from 0 to the mark, where it waits for
            // end2.
            if (progress_ < kWaitingMark) addJindu(1);
            break;
        case Stage::LastStretch:
            audio::stopAllEffects();
            addJindu(step_);
            // The half step absorbs rounding: after 59 of the 60 steps a whole step is left, after
            // 60 about nothing, so the stage ends on the sixtieth.
            if (kFull - progress_ <= step_ / 2) finishFarmStage();
            break;
        case Stage::Idle:
        case Stage::Comic: break;
    }
}

void LoadingScreen::start() {
    logLine("LoadingScreen start!");
    progress_ = 0;
    stage_ = Stage::StartUp;
    showsRightsNotice_ = GameConfig::getInstance()->getConfigInfo("Game_Android_Open_SDK") != 0;
    if (showsRightsNotice_) {
        // With the notice up, bar and tip come later, when the timer of openBanQuanLogoDelay runs
        // out.
        addChild(createBackdrop("gameBanQuan.jpg"));
    } else {
        setAllDisplay();
    }
    logLine("Android LoadingScreen");
    runInOwnScene();
}

void LoadingScreen::openBanQuanLogoDelay() {
    scheduleOnce("rightsNotice", kRightsNoticeSeconds, [this] {
        if (stage_ != Stage::StartUp) return;  // a late notice must not load the game again under the player
        setAllDisplay();
        showsRightsNotice_ = false;
        logLine("LoadingScreen::delayCallbackFunction");
        EventManager::dispatchEvent(events::kLoadReady);
    });
}

void LoadingScreen::end() {
    logLine("LoadingScreen end function entered");
    forget();
    director().replaceScene(HelloWorld::getInstance());
}

void LoadingScreen::beginFarmStage(bool withBar) {
    progress_ = 0;
    stage_ = Stage::Farm;
    setAllDisplay(withBar);
    // Without this a second start would stack another shield. The shield takes every touch that
    // reaches it, so the scene below cannot be tapped while the farm loads.
    removeTouchListeners();
    TouchListener* shield = addTouchListener();
    shield->swallows = true;
    shield->began = [](const Touch&) { return true; };
}

void LoadingScreen::start2(bool withBar) {
    beginFarmStage(withBar);
    audio::stopAllEffects();
    Scene* scene = director().getLatestScene();
    // Left out when the screen already hangs in this scene, as after a second start2.
    if (scene && getParent() != scene) scene->addChild(this, kAboveEverything);
    scheduleUpdate();
}

void LoadingScreen::startMainScene() {
    beginFarmStage(true);
    runInOwnScene();
}

void LoadingScreen::end2() {
    // Without a farm scene to return to, only the end of the initial data ends the wait.
    if (stage_ != Stage::Farm || !(MainScene::running() || GameEventController::getInstance()->isFarmReady())) return;
    stage_ = Stage::LastStretch;
    // Spreads what is left over 60 frames: from 80 that is a third of a point each, from 20 about
    // 1.33. A second end2 cannot change it, since the stage is no longer Farm.
    step_ = (kFull - progress_) / kLastStretchFrames;
}

void LoadingScreen::finishFarmStage() {
    unscheduleUpdate();
    // The shield goes before the comic comes, which has touch listeners of its own.
    removeTouchListeners();
    if (OpeningAnimationLayer::wasSeen()) return enterGame();
    stage_ = Stage::Comic;
    removeAllChildren();
    add(OpeningAnimationLayer::create([this] { enterGame(); }), visibleSize().center());
}

void LoadingScreen::enterGame() {
    // Dropped first, so LoadingScreen::existing() is already null while kCanLogin is handled.
    forget();
    EventManager::dispatchEvent(events::kCanLogin);
    NewbieGuideController::getInstance()->newbieGuideFirnedsArrive();
}

void LoadingScreen::startSecretGarden() {
    progress_ = 0;
    stage_ = Stage::Garden;
    setAllDisplay();
    runInOwnScene();
}

void LoadingScreen::endSecretGarden() {
    forget();
    PlayerDataManager::getInstance()->sceneState = 1;
    director().replaceScene(SecretGardenScene::create());
}
