/*
 * Brings the game up and carries it through background and foreground. startApplication builds the
 * application object; the launch handler then sets up chat, configuration, events and screen size
 * before it asks the activity for the channel logo. The background and foreground handlers mirror
 * each other on animation, music and isInBackground, and touch the server link only while isInGame
 * is set.
 */
#include "app/AppDelegate.h"

#include "analytics/Analytics.h"
#include "app/GameEventController.h"
#include "app/GameOperate.h"
#include "app/HostSettings.h"
#include "app/NativeEntry.h"
#include "app/NotificationManager.h"
#include "chat/GotyeAPI.h"
#include "data/GameConfig.h"
#include "data/Tools.h"
#include "java/Java.h"
#include "net/GameExecuter.h"

namespace {

constexpr std::string_view kPackageName = "com.game.Glenfold2";

void setResolution() {
    const GameConfig* config = GameConfig::getInstance();
    const Size wanted{config->getConfigInfo("Game_Width"), config->getConfigInfo("Game_Height")};
    if (config->getConfigInfo("Game_AutoResolution") && wanted.width > 0 && wanted.height > 0)
        director().setFrameSize(wanted);
    // Comes after setFrameSize, because the design size is worked out from the frame size then in
    // force.
    director().setDesignSize(AppDelegate::designSizeFor(wanted, director().getFrameSize()));
}

}  // namespace

void startApplication() {
    logLine("main: starting the application");
    analytics::setJavaVm(java::vm());
    // A function static: built on the first call and kept until the process ends, so a second call
    // adds no second application.
    static AppDelegate application;
}

// 960x640 on a 1920x1080 frame keeps the height and gives about 1138x640; on a 1024x768 frame it
// keeps the width and gives 960x720.
Size AppDelegate::designSizeFor(Size wanted, Size frame) {
    if (wanted.width <= 0) wanted.width = frame.width;
    if (wanted.height <= 0) wanted.height = frame.height;
    // Guards the divisions below; past this line all four sides are above 0.
    if (frame.width <= 0 || frame.height <= 0) return wanted;
    if (frame.width / frame.height > wanted.width / wanted.height) {
        return {frame.width * wanted.height / frame.height, wanted.height};
    }
    return {wanted.width, frame.height * wanted.width / frame.width};
}

bool AppDelegate::applicationDidFinishLaunching() {
    auto* chat = gotyeapi::GotyeAPI::getInstance();
    chat->setJVM(java::vm());
    chat->init(hosts::chatKey(), kPackageName);
    GameConfig::getInstance();

    NotificationManager::getInstance()->removeNotification();
    if (director().getTitle().empty()) director().setTitle("Glenfold");
    setResolution();
    GameEventController::getInstance();
    director().setAnimationInterval(1.0 / 60);
    logLine("Android glenfold");
    GameOperate::getInstance()->gameChannelLogoView();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    director().stopAnimation();
    audio::stopAllEffects();
    audio::pauseMusic();
    logLine("切出游戏");
    NotificationManager::getInstance()->autoAddAllGameNotification();
    Tools::getInstance()->isInBackground = true;
    if (Tools::getInstance()->isInGame) GameExecuter::getInstance()->heartRightNow();
}

void AppDelegate::applicationWillEnterForeground() {
    director().startAnimation();
    NotificationManager::getInstance()->removeNotification();
    audio::resumeMusic();
    logLine("切入游戏");
    Tools::getInstance()->isInBackground = false;
    if (Tools::getInstance()->isInGame) GameExecuter::getInstance()->checkHeart();
}
