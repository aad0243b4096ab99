// PlayerDataManager: going to a friend's farm, to the secret garden, and home.

#include "app/LoadingScreen.h"
#include "app/ResourceLoadManager.h"
#include "component/CommonTools.h"
#include "component/PanelManager.h"
#include "data/EventManager.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "garden/SecretGardenMapLayer.h"
#include "hud/GameUILayer.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/SynthesisItemViewLayer.h"
#include "map/touch/DragScaleLayer.h"
#include "map/touch/TouchLayer.h"
#include "net/SocketSendController.h"
#include "social/chat/ChatPanel.h"

namespace {

// Puts the panel, its button and its icon straight into their closed places before closePanel
// runs, since the HUD stays when the player goes to another farm.
void closeChatAtOnce(GameUILayer& hud) {
    ChatPanel* chat = hud.chatPanel;
    if (!chat) return;
    const Size size = chat->getContentSize();
    chat->setPosition(-size.width / 2, size.height / 2);
    if (hud.chatButton) hud.chatButton->setPosition(hud.chatButtonHome());
    if (hud.chatIcon) hud.chatIcon->setRotationSkewY(0);
    chat->closePanel();
}

// The panel manager's layer is cleared together with the HUD, so that it does not keep one from
// the scene being left.
void dropHud() {
    LayerManager::getInstance()->dropHud();
    PanelManager::getInstance()->setLayer(nullptr);
}

}  // namespace

// The first step shared by the three trips. The event goes out before anything is taken down, so
// the old scene is still whole at that moment.
void PlayerDataManager::beginSceneSwitch() {
    EventManager::dispatchEvent(events::kChangeScene);
    decorationValue = 0;
}

// The trips call this before clearFarm, so the views go while the map data behind them still
// exists.
void PlayerDataManager::emptyFarmLayers() {
    LayerManager* layers = LayerManager::getInstance();
    layers->synthesisItemViewLayer->cleanUpAllItem();
    layers->buildingLayer->cleanUpAllBuilding();
}

void PlayerDataManager::clearFarm() {
    MapDataManager::getInstance()->cleanUpAllMapData();
    clearGuest();
    clearMarketData();
    clearOrderVetor();
}

// Unlike the other two trips, this one keeps the HUD, so the guide's arrow and the chat have to be
// put right by hand.
void PlayerDataManager::gotoPlayerHome(int ownerId) {
    beginSceneSwitch();
    if (isLogin) LoadingScreen::getInstance()->start2(false);
    SocketSendController::getInstance()->sendEnterFarm(ownerId);
    emptyFarmLayers();
    if (GameUILayer* hud = LayerManager::hud()) {
        hud->removeNewbieGuideArrowIsGoHome();
        closeChatAtOnce(*hud);
    }
    clearFarm();
}

void PlayerDataManager::gotoSecretGarden() {
    beginSceneSwitch();
    // gotoMainScene reads this flag to know whether leaving the garden has to be announced.
    inSecretGarden = true;
    emptyFarmLayers();
    LayerManager* layers = LayerManager::getInstance();
    // Passing false detaches the map without cleaning up its actions and scheduled callbacks.
    layers->dragScaleLayer->removeFromParent(false);
    dropHud();
    layers->touchLayer->removeTouchEvent();
    clearFarm();
    // The garden's resources are made ready before the layer is created.
    ResourceLoadManager::getInstance()->readySecretGarden();
    layers->secretGardenMapLayer = SecretGardenMapLayer::create();
}

void PlayerDataManager::gotoMainScene() {
    if (inSecretGarden) {
        // Cleared before the event, so a listener already finds the garden left. On the way home
        // from a friend's farm the flag is false and no such event is sent.
        inSecretGarden = false;
        EventManager::dispatchEvent(events::kLeaveSecretGardenScene);
    }
    beginSceneSwitch();
    LoadingScreen::getInstance()->startMainScene();
    SocketSendController::getInstance()->sendEnterFarm(playerId);
    emptyFarmLayers();
    clearFarm();
    dropHud();
    CommonTools::playMusic("back.mp3");
    // The key the game drops names no texture (the atlas name with ".png" once more), so the garden's atlas and
    // frames stay cached for the next visit.
    textures().remove(format("%s.png", "secretGarden.png"));
}
