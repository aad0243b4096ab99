/*
 * Takes the game from a running or broken session back to the login scene. gameReLogin first
 * resets the session flags, leaves the chat and stops the heartbeat, then drops the socket and
 * what it queued, and after that lets cleraPlayerData empty the player's data, the screen and the
 * singletons tied to one login. The scene is replaced last, when the old farm has been cleared.
 */
#include "app/HelloWorld.h"
#include "chat/GotyeAPI.h"
#include "component/PanelManager.h"
#include "data/EventManager.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/actions/OperateDataController.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/SynthesisItemViewLayer.h"
#include "map/menu/BuildingMenu.h"
#include "map/menu/PX_Progress.h"
#include "map/touch/BuildingTouchController.h"
#include "net/GameExecuter.h"
#include "net/GameServer.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/GameDataGoods.h"

namespace {

void leaveChat() {
    auto* chat = gotyeapi::GotyeAPI::getInstance();
    // Listeners go first, so that nothing the logout triggers reaches them.
    chat->removeAllListeners();
    if (chat->isOnline()) chat->logout();
}

// Must run before destroyLoginSingletons, because it cleans up through the very instances dropped
// there. There may be no LayerManager, or one with some layers unset, so each layer is checked
// before use.
void clearScreen() {
    BuildingMenu::getInstance()->close();
    PX_Progress::getInstance()->close();
    PanelManager::getInstance()->closeAllPanel();

    LayerManager* layers = LayerManager::existing();
    if (layers && layers->gameUILayer) layers->gameUILayer->cleanGameUILayer();
    if (layers && layers->synthesisItemViewLayer) layers->synthesisItemViewLayer->cleanUpAllItem();
    if (layers && layers->buildingLayer) layers->buildingLayer->cleanUpAllBuilding();
    MapDataManager::getInstance()->cleanUpAllMapData();
    if (layers) layers->netError();
    textures().remove("secretGarden.png");
}

void destroyLoginSingletons() {
    BuildingMenu::cleanBuildingMenuInstance();
    PX_Progress::cleanPXProgressInstance();
    EventManager::cleanEventManagerInstance();
    BuildingTouchController::cleanBuildingTouchController();
    NewbieGuideController::cleanNewbeiGUideController();
    OperateDataController::cleanOperateDataController();
    LayerManager::cleanLayerManagerInstance();
    MapDataManager::cleanMapDataManagetInstance();
    GameDataCrops::cleanGameDataCrops();
    GameDataGoods::cleanGameDataGoods();
}

}  // namespace

void GameExecuter::cleraPlayerData() {
    auto* player = PlayerDataManager::getInstance();
    player->clearMarketData();
    player->clearOrderVetor();
    player->clearGuest();
    player->fireBalloon.CleanUp();
    player->friendFill = {};                               // a fill whose answer was lost would bar every later one
    player->ownRewardBox = player->visitedRewardBox = {};  // boxes of the farm that is gone
    clearScreen();
    destroyLoginSingletons();
    NewbieGuideController::getInstance()->nowStepName.clear();
}

void GameExecuter::gameReLogin() {
    auto* player = PlayerDataManager::getInstance();
    player->isLogin = false;
    Tools::getInstance()->isInGame = false;
    // The exchange clears the flag and sends the event once per stay in the garden. It has to
    // happen before cleraPlayerData, which discards the EventManager.
    if (std::exchange(player->inSecretGarden, false)) EventManager::dispatchEvent(events::kLeaveSecretGardenScene);
    leaveChat();
    isAccepted = false;
    // handleLostLink opens a notice just when this is empty, so a leftover reference could hold
    // back the notice for the next loss.
    errorPanel_.reset();
    removeSchedule();

    // What the old connection still brings belongs to a farm that is gone.
    GameServer::getInstance()->dropConnection();
    forgetConnection();
    cleraPlayerData();

    director().replaceScene(HelloWorld::getInstance());
    // reloginSignIn is read before the three flags below return to true. Setting it to false
    // therefore skips reEntryGame for one pass, and the next gameReLogin signs in again. In the
    // same way a false errorPanelOnLoss lasts until this method has run.
    if (player->reloginSignIn) {
        logLine("HelloWorld::getInstance()->reEntryGame");
        HelloWorld::getInstance()->reEntryGame();
    }
    player->errorPanelOnLoss = player->loginSceneSignIn = player->reloginSignIn = true;
}
