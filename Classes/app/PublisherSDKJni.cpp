/*
 * Passes calls from the Android activity on to the game's singletons and keeps no state of its
 * own. At start-up one call begins the resource load and another moves the loading screen past its
 * logo. A login fills in GameServer and, once that has started, hands over to HelloWorld, while a
 * failed sign-in and a sign-out become events. gameStop and gameStart are a pair around
 * gameStartFlag.
 */
#include "app/PublisherSDKJni.h"

#include "app/HelloWorld.h"
#include "app/HostSettings.h"
#include "app/LoadingScreen.h"
#include "app/ResourceLoadManager.h"
#include "chat/GotyeAPI.h"
#include "data/EventManager.h"
#include "data/PlayerDataManager.h"
#include "net/GameServer.h"
#include "net/MessageId.h"
#include "net/SocketSendController.h"
#include "trade/recharge/ChongZhiCell.h"

PublisherSDKJni* PublisherSDKJni::getPublisherSDKJniClass() {
    static PublisherSDKJni instance;
    return &instance;
}

void PublisherSDKJni::gameStartPlayLogo() { ResourceLoadManager::getInstance()->startLoadResource(); }

void PublisherSDKJni::gameLogoViewOver() {
    if (LoadingScreen* loading = LoadingScreen::existing()) loading->openBanQuanLogoDelay();
}

void PublisherSDKJni::loginGame(const std::string& name, const std::string& userId, const std::string& packageVersion) {
    logLine("4444444444444444444444444444");
    logLine("C++ PublisherSDKJni: %s", name);
    GameServer* server = GameServer::getInstance();
    server->signInName = name;
    server->signInUserId = userId;
    server->loginHost = hosts::serverHost();
    server->loginPort = std::to_string(kLoginPort);
    // Name, user id, host and port are all set before startServer() runs. If it returns false, the
    // login goes no further.
    if (server->startServer()) HelloWorld::getInstance()->menuCloseCallback(name, userId, packageVersion);
}

void PublisherSDKJni::returnDeviceId(const std::string& deviceId) {
    HelloWorld::getInstance()->menuCloseDeviceLoginCallback(deviceId);
}

void PublisherSDKJni::gameSignINFailure() { EventManager::dispatchEvent(events::kSignInFailure); }

void PublisherSDKJni::gameSionOut() { EventManager::dispatchEvent(events::kSignOutGame); }

void PublisherSDKJni::closeServer() { GameServer::getInstance()->closeServer(); }

void PublisherSDKJni::closeServerForbidden(int kind) {
    constexpr std::array kSwitches{&PlayerDataManager::errorPanelOnLoss, &PlayerDataManager::loginSceneSignIn,
                                   &PlayerDataManager::reloginSignIn};
    // The array holds pointers to bool members, so the position is the number the activity passes:
    // kind 1 clears loginSceneSignIn. A negative kind, or 3 and above, changes nothing.
    if (kind >= 0 && kind < std::ssize(kSwitches)) PlayerDataManager::getInstance()->*kSwitches[kind] = false;
}

void PublisherSDKJni::rechargeNotifier(int result) { ChongZhiCell::getInstance()->setRechargeResult(result); }

void PublisherSDKJni::gameStop() {
    if (Application* application = Application::current()) application->applicationDidEnterBackground();
    // Cleared after the background handler, which therefore still sees the old value; gameStart
    // sets it before its other calls.
    PlayerDataManager::getInstance()->gameStartFlag = false;
}

void PublisherSDKJni::gameStart() {
    PlayerDataManager::getInstance()->gameStartFlag = true;
    SocketSendController::getInstance()->sendRequestNowDiamonds();
    if (Application* application = Application::current()) application->applicationWillEnterForeground();
}

void PublisherSDKJni::gameClear() { closeServer(); }

void PublisherSDKJni::logoutGotye() { gotyeapi::GotyeAPI::getInstance()->logout(); }
