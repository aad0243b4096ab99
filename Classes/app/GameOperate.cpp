/*
 * Carries the game's requests to static void methods of the Java activity, each named with its JNI
 * signature. Calls go one way: no result comes back here, and answers such as a finished sign-in
 * arrive through the activity's native methods.
 */
#include "app/GameOperate.h"

#include "data/PlayerDataManager.h"
#include "java/Java.h"

namespace {

// The signature has to match the Java method exactly, and the arguments follow its order and
// types.
void callActivity(std::string_view method, std::string_view signature, const java::Arguments& arguments = {}) {
    java::callStatic("org/stagefx/cpp/GameActivity", method, signature, arguments);
}

}  // namespace

void sdkGameFirstLanding() { callActivity("gameFirstLanding", "(I)V", {0}); }

void gameChannelLogo() { callActivity("gameChannelLogo", "()V"); }

void sdkGameSionOut() { callActivity("signOutGame", "()V"); }

void sdkSubmitExtensionData(int playerId, const std::string& name, int level, int diamonds) {
    // The signature reads int, String, int, int, returning void, in the order of the four
    // arguments.
    callActivity("SubmitExtensionData", "(ILjava/lang/String;II)V", {playerId, name, level, diamonds});
}

void sdkGameRecharge(int price, const std::string& product, const std::string& second, const std::string& third) {
    callActivity("gameRecharge", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                 {price, product, second, third});
}

void showFloatWindow() { callActivity("showFloatWindow", "()V"); }

void openURL(const std::string& address) { callActivity("openURL", "(Ljava/lang/String;)V", {address}); }

GameOperate* GameOperate::getInstance() {
    static GameOperate instance;
    return &instance;
}

int GameOperate::entryGame() {
    sdkGameFirstLanding();
    // A fixed value that says nothing about the outcome of the sign-in.
    return 1;
}

void GameOperate::gameChannelLogoView() { gameChannelLogo(); }

void GameOperate::gameSionOut() { sdkGameSionOut(); }

void GameOperate::gameSubmitExtensionData() {
    const PlayerDataManager* player = PlayerDataManager::getInstance();
    sdkSubmitExtensionData(player->playerId, player->playerName, player->level, player->diamonds);
}
