/*
 * Builds the garden view from layers that LayerManager keeps between scenes, and takes it apart
 * again on leaving. init reads secretGardenMapLayer from LayerManager, so that layer has to be
 * made before the scene. addViewport borrows the farm's drag layer as the scrolled content, and
 * addHud reuses or makes the shared HUD. The event kLeaveSecretGardenScene leads to
 * leaveSecretGarden, which empties the nodes and drops the garden's data.
 */
#include "garden/SecretGardenScene.h"

#include "component/CommonTools.h"
#include "component/PX_ScrollView.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "garden/GardenDataManager.h"
#include "garden/SecretGardenMapLayer.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/EffectLayer.h"
#include "map/layers/LowerRightTree.h"
#include "map/layers/MapLayer.h"
#include "map/layers/SynthesisItemViewLayer.h"
#include "map/touch/BuildingTouchController.h"
#include "map/touch/DragScaleLayer.h"

namespace {

constexpr Point kGardenAt{0, 824};
constexpr Point kStartOffset{-480, -270};
constexpr float kMaxZoom = 1.2f;
constexpr int kHudZ = 9999;

}  // namespace

SecretGardenScene::~SecretGardenScene() { logLine("SecretGardenScene::~SecretGardenScene"); }

bool SecretGardenScene::init() {
    addViewport(LayerManager::getInstance()->secretGardenMapLayer);
    addHud();
    listen(events::kLeaveSecretGardenScene, [this] { leaveSecretGarden(); });
    CommonTools::playMusic("gardenBack.mp3");
    NewbieGuideController::getInstance()->newbieGuideDetectionStep();
    return true;
}

void SecretGardenScene::addViewport(Node* garden) {
    LayerManager& layers = *LayerManager::getInstance();
    const Size size = MapDataManager::getSecretGardenRect().size;
    // At this zoom the garden is exactly as high as the screen: a visible height of 540 over a
    // garden 1350 high gives 0.4. It is both the starting scale and the lower zoom limit, so
    // zooming out shows no strip above or below.
    const float minZoom = visibleSize().height / size.height;

    map_ = layers.dragScaleLayer.get();
    // The farm's own layers wait outside until the farm scene puts them back; the effects play above the garden.
    for (Node* farmLayer : std::initializer_list<Node*>{layers.mapLayer, layers.buildingLayer, layers.lowerRightTree,
                                                        layers.effectLayer}) {
        // Passing false skips the cleanup, so a layer taken off here keeps its actions and timers.
        if (farmLayer) farmLayer->removeFromParent(false);
    }
    // A glide that the farm's menus started must not carry the garden away.
    layers.dragScaleLayer->stopAllActions();
    layers.dragScaleLayer->cameraMoving = false;
    BuildingTouchController::getInstance()->cameraPending = false;
    map_->setScale(minZoom);
    map_->setAnchorPoint(anchor::kBottomLeft);
    map_->setContentSize(size);
    map_->add(garden, kGardenAt);
    map_->add(layers.synthesisItemViewLayer.get(), kGardenAt);
    if (layers.effectLayer) map_->addChild(layers.effectLayer);

    PX_ScrollView* viewport = add(PX_ScrollView::create(visibleSize(), map_));
    viewport->minScale = minZoom;
    viewport->maxScale = kMaxZoom;
    viewport->setContentOffset(kStartOffset);
    layers.scrollView = viewport;
    viewport_ = viewport;
}

void SecretGardenScene::addHud() {
    // This is a reference to LayerManager's own slot, so a HUD created here is also kept there for
    // later scenes.
    Ref<GameUILayer>& hud = LayerManager::getInstance()->gameUILayer;
    if (!hud) hud = GameUILayer::create();
    addChild(hud, kHudZ);
    hud->isHaveGoHome(true);
    if (hud->friendButton) hud->friendButton->setVisible(false);
    if (hud->limitButton) hud->limitButton->setVisible(false);
}

void SecretGardenScene::leaveSecretGarden() {
    logLine("SecretGardenScene::leaveSecretGarden");
    customEvents().removeAll(events::kLeaveSecretGardenScene);
    // existing() may answer null, so leaving does not count on the manager still being there. The
    // scene's own nodes are weak references and are tested in the loop for the same reason.
    Node* garden = LayerManager::existing() ? LayerManager::existing()->secretGardenMapLayer.get() : nullptr;
    for (Node* node : {map_.get(), viewport_.get(), garden}) {
        if (node) node->removeAllChildren();
    }
    GardenDataManager::getInstance()->clearGardenSynthesis();
    GardenDataManager::getInstance()->clearGardenLandData();
    // Lets go of the manager's reference last, after the garden's children have been removed
    // through it above.
    if (LayerManager* layers = LayerManager::existing()) layers->secretGardenMapLayer.reset();
}
