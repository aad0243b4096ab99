/*
 * Assembles the farm scene largely from parts that outlive it. init puts the shared layers of
 * LayerManager into a new scroll view, adds HUD and guide and decides between guide and daily
 * notice; cleanup detaches the map container for the next scene. showNotice opens the notice at
 * most once for each time noticePending is raised.
 */
#include "app/MainScene.h"

#include "app/GameOperate.h"
#include "app/NotificationManager.h"
#include "component/CommonTools.h"
#include "component/PX_ScrollView.h"
#include "component/PanelManager.h"
#include "data/EventManager.h"
#include "data/FeatureLevels.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/OperationValidate.h"
#include "data/PlayerDataManager.h"
#include "data/SettingKeys.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/EffectLayer.h"
#include "map/layers/LowerRightTree.h"
#include "map/layers/MapLayer.h"
#include "map/layers/SynthesisItemViewLayer.h"
#include "map/touch/BuildingTouchController.h"
#include "map/touch/DragScaleLayer.h"
#include "map/touch/TouchLayer.h"
#include "social/notice/NoticePanel.h"

namespace {

constexpr Size kMapSize = MapDataManager::getMapContentRect().size;
constexpr Point kFirstOffset{kMapSize.width / -3 + 320, kMapSize.height / -3 - 50};
constexpr float kMinZoom = 0.6f;
constexpr float kMaxZoom = 1.25f;
constexpr int kTouchLayerTag = 55555;
constexpr int kHudDepth = 9999;

bool noticePending = false;

bool getsNotices() { return PlayerDataManager::getInstance()->level >= FeatureLevel::kDailyNotice; }

}  // namespace

MainScene* MainScene::running() { return dynamic_cast<MainScene*>(director().getLatestScene()); }

bool MainScene::init() {
    showFloatWindow();
    addChild(EventManager::getInstance());
    addMap();
    addHud();

    // Reads the state left by the scene before, because showFarm sets 0 only after create() has
    // returned. The 1 set on the way to the garden leaves the pending mark as it was.
    if (PlayerDataManager::getInstance()->sceneState == 0) noticePending = true;
    NotificationManager::getInstance()->removeNotification();
    // When this test holds, only the guide starts here; noticePending stays set, so a later
    // showNotice can still open the notice.
    if (OperationValidate::validataNowSceneMe()) {
        NewbieGuideController::getInstance()->initNewbieGuide();
    } else if (getsNotices()) {
        showNotice();
    }
    listen(events::kSignOutGame, [] {
        NotificationManager::getInstance()->autoAddAllGameNotification();
        director().end();
    });
    return true;
}

void MainScene::addMap() {
    LayerManager* layers = LayerManager::getInstance();
    addChild(layers->touchLayer, 0, kTouchLayerTag);
    layers->touchLayer->addTouchEvent();
    layers->touchLayer->setContentSize(kMapSize);
    addChild(BuildingTouchController::getInstance());

    // The garden uses the same container.
    DragScaleLayer* world = layers->dragScaleLayer;
    // The container may still hang in an earlier scene, and a node can have only one parent.
    // Passing false detaches without cleanup, which keeps the timers and actions of the reused
    // layers.
    world->removeFromParent(false);
    world->removeAllChildren(false);
    // A zoom left from earlier use would otherwise carry over.
    world->setScale(1);
    world->setAnchorPoint(anchor::kBottomLeft);
    world->setContentSize(kMapSize);
    layers->mapLayer->setAnchorPoint(anchor::kBottomLeft);
    for (Node* layer : std::initializer_list<Node*>{layers->mapLayer, layers->buildingLayer, layers->effectLayer,
                                                    layers->lowerRightTree, layers->synthesisItemViewLayer}) {
        layer->setPosition(MapDataManager::getMapLayerPoint());
        world->addChild(layer);
    }

    PX_ScrollView* viewport = PX_ScrollView::create(visibleSize(), world);
    viewport->minScale = kMinZoom;
    viewport->maxScale = kMaxZoom;
    viewport->setContentSize(kMapSize);
    viewport->setContentOffset(kFirstOffset);
    addChild(viewport);
    layers->scrollView = viewport;
    viewport_ = viewport;
}

void MainScene::addHud() {
    LayerManager* layers = LayerManager::getInstance();
    // Made once and reused by later farm scenes while LayerManager holds it.
    if (!layers->gameUILayer) layers->gameUILayer = GameUILayer::create();
    addChild(layers->gameUILayer, kHudDepth);
    addChild(NewbieGuideController::getInstance());
}

void MainScene::cleanup() {
    // The map's layers belong to the login, not to this scene: they keep their timers for the next one.
    const LayerManager* layers = LayerManager::existing();
    // The parent test spares a container that a newer scene has already taken into its own
    // viewport.
    if (layers && layers->dragScaleLayer && layers->dragScaleLayer->getParent() == viewport_) {
        // Must come before Scene::cleanup, which reaches the children still attached.
        layers->dragScaleLayer->removeFromParent(false);
    }
    Scene::cleanup();
}

void MainScene::sceneChangeDetectionNewbieGuide() {
    if (!OperationValidate::validataNowSceneMe()) return;
    scheduleOnce("guide", 0.1f, [] { NewbieGuideController::getInstance()->initNewbieGuide(); });
    if (getsNotices()) showNotice();
}

void MainScene::showNotice() {
    // In the garden the mark is kept for later. Past this point it is used up, even if the notice
    // then stays closed.
    if (!noticePending || PlayerDataManager::getInstance()->inSecretGarden) return;
    noticePending = false;
    const std::tm now = Tools::localTime(Tools::getServerTimer());
    // The default of -1 matches no date, since tm_mon runs from 0 to 11 and tm_mday from 1. A
    // stored 4 and 17 match the 17th of May.
    const bool sameDay = settings().getInt(settingKeys::kNoticeMonth, -1) == now.tm_mon &&
                         settings().getInt(settingKeys::kNoticeDay, -1) == now.tm_mday;
    // The tick counts for the stored day only; on another day the notice opens and the tick is
    // cleared.
    if (sameDay && settings().getBool(settingKeys::kNoticeTicked)) return;

    if (!sameDay) CommonTools::playSoundEffect("tap_open.mp3");
    settings().setBool(settingKeys::kNoticeTicked, false);
    settings().flush();
    PanelManager::getInstance()->OpenPanel(NoticePanel::create());
}
