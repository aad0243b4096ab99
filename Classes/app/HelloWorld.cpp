/*
 * Runs the login from the publisher's sign-in to the account message. A request goes out through
 * GameOperate; the answer comes to menuCloseCallback, which keeps it in signIn, saves it and sends
 * it once the server link is up. openServerCountdown schedules a retry that replays the kept
 * answer, and stopServerCountdown cancels it. A device login takes its own shorter path and leaves
 * signIn alone.
 */
#include "app/HelloWorld.h"

#include "analytics/Analytics.h"
#include "app/GameOperate.h"
#include "app/HostSettings.h"
#include "app/LoadingScreen.h"
#include "app/NotificationManager.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "data/SettingKeys.h"
#include "net/GameServer.h"
#include "net/MessageId.h"
#include "net/SocketSendController.h"

namespace {

constexpr float kRetrySeconds = 10;
constexpr int kRegisteredAccount = 1;

// What the publisher answered last. It outlives the scene.
struct {
    std::string name;
    std::string userId;
    std::string packageVersion;
} signIn;

// Weak, so it does not keep the scene alive; once the scene is gone, getInstance makes a new one.
Weak<HelloWorld> instance;

void storeSignIn() {
    settings().setString(settingKeys::kPlayerName, signIn.name);
    settings().setString(settingKeys::kPublisherId, signIn.userId);
    settings().setString(settingKeys::kLoginPort, std::to_string(kLoginPort));
    settings().setString(settingKeys::kPackageVersion, signIn.packageVersion);
    settings().flush();
    // The user name is written, with a flush of its own, only when it differs from the stored one.
    if (settings().getString(settingKeys::kUserName) == signIn.name) return;
    settings().setString(settingKeys::kUserName, signIn.name);
    settings().flush();
}

}  // namespace

HelloWorld* HelloWorld::getInstance() {
    if (!instance) {
        logLine("Create new singleton HelloWorld scene");
        instance = make<HelloWorld>();
    }
    return instance;
}

HelloWorld* HelloWorld::running() { return dynamic_cast<HelloWorld*>(director().getLatestScene()); }

HelloWorld::~HelloWorld() {
    logLine("~HelloWorld");
    logLine("Destroy the singleton HelloWorld scene");
}

bool HelloWorld::init() {
    addChild(LoadingScreen::createBackdrop());
    if (PlayerDataManager::getInstance()->loginSceneSignIn) askForSignIn();
    return true;
}

void HelloWorld::onEnter() {
    Scene::onEnter();
    // An ask still pending when the scene enters is scheduled anew.
    if (signInWanted_) askForSignIn();
}

// Asked in the scene's next frame: the answer may come at once, and a new scene and a re-login ask only once together.
void HelloWorld::askForSignIn() {
    signInWanted_ = true;
    scheduleOnce("signIn", 0, [this] {
        signInWanted_ = false;
        stopListening(events::kSignInFailure);
        listen(events::kSignInFailure, [this] { stopListening(events::kSignInFailure); });
        GameOperate::getInstance()->entryGame();
    });
}

void HelloWorld::reEntryGame() { askForSignIn(); }

void HelloWorld::menuCloseCallback(const std::string& name, const std::string& userId,
                                   const std::string& packageVersion) {
    logLine("PUBLISHER SDK LOGIN CALLBACK! %s, %s, %s", name, userId, packageVersion);
    NotificationManager::getInstance()->removeNotification();
    // Kept before the checks below, so that a retry has the answer even when this attempt stops
    // early.
    signIn = {name, userId, packageVersion};
    const std::string host = hosts::serverHost();
    PlayerDataManager::serverName = PlayerDataManager::serverName4chat = host;
    PlayerDataManager::getInstance()->serverShortName = hosts::shortName(host);
    logLine("Save login sever name: %s", host);
    // With no name or no host, nothing is stored and no connection is tried.
    if (signIn.name.empty() || host.empty()) return logLine("Name or IP is null");

    storeSignIn();
    logLine("login in main server");
    // The account goes out only if the link came up; no retry is scheduled here.
    if (GameServer::getInstance()->reConnect(host, kLoginPort)) {
        SocketSendController::getInstance()->sendAccount(signIn.name, signIn.userId, signIn.packageVersion);
    }
}

void HelloWorld::menuCloseDeviceLoginCallback(const std::string& deviceId) {
    // Counted before the connection, so a failed attempt uses up a number too. Device "ab12" with
    // a stored count of 2 is sent as "qorab123".
    const int count = settings().getInt(settingKeys::kDeviceLogins) + 1;
    settings().setInt(settingKeys::kDeviceLogins, count);
    if (GameServer::getInstance()->reConnect(hosts::deviceLoginHost(), kLoginPort)) {
        SocketSendController::getInstance()->sendDeviceAccount(format("qor%s%d", deviceId, count));
    }
}

void HelloWorld::openServerCountdown() {
    logLine("openSevenCountdown");
    scheduleOnce("retry", kRetrySeconds, [this] { serverCountDownHandler(); });
}

void HelloWorld::serverCountDownHandler() {
    stopServerCountdown();
    logLine("serverCountDownHandler  serverCountDownHandler ");
    logLine("Received data: %s, %s, %s", signIn.name, signIn.userId, signIn.packageVersion);
    logLine("Reconnect data: %s, %s, %s", signIn.name, signIn.userId, signIn.packageVersion);
    // A copy, because menuCloseCallback takes references and overwrites signIn itself.
    const auto kept = signIn;
    menuCloseCallback(kept.name, kept.userId, kept.packageVersion);
}

void HelloWorld::stopServerCountdown() {
    logLine("stopServerCountdown  stopServerCountdown  ");
    unschedule("retry");
    PlayerDataManager* player = PlayerDataManager::getInstance();
    // Also reached from each retry. The flag lets the account go to analytics on the first stop
    // only, for as long as it stays set.
    if (player->analyticsAccount) return;
    player->analyticsAccount = true;
    analytics::setAccount(signIn.name, kRegisteredAccount, player->level);
}
