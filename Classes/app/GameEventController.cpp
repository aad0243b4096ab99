/*
 * Joins two events into the switch to the farm scene: the end of the initial data arms farmReady_
 * and sends the loading bar on its last stretch, and kCanLogin, which LoadingScreen dispatches at
 * its end, uses the flag up.
 */
#include "app/GameEventController.h"

#include "app/GameOperate.h"
#include "app/LoadingScreen.h"
#include "app/MainScene.h"
#include "data/GameConfig.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"

GameEventController* GameEventController::getInstance() {
    static GameEventController instance;
    return &instance;
}

GameEventController::GameEventController() {
    listen(events::kSocketAcceptOver, [this] { dataArrived(); });
    listen(events::kCanLogin, [this] { showFarm(); });
}

void GameEventController::dataArrived() {
    LoadingScreen* loading = LoadingScreen::existing();
    if (MainScene::running() || !loading || PlayerDataManager::getInstance()->inSecretGarden) return;
    // Set before end2, which without a farm scene does nothing unless it finds this flag.
    farmReady_ = true;
    loading->end2();
}

void GameEventController::showFarm() {
    // After a change of farm kCanLogin comes too, but the flag is false then and the running farm
    // scene stays.
    if (!farmReady_) return;
    farmReady_ = false;
    director().replaceScene(MainScene::create());
    PlayerDataManager::getInstance()->sceneState = 0;
    if (GameConfig::getInstance()->getConfigInfo("Game_Android_USE_PUBLISHERSDK")) {
        GameOperate::getInstance()->gameSubmitExtensionData();
    }
}
