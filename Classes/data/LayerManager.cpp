/*
 * Builds the farm scene's layers once, together with their manager, and lets other code reach them
 * through it. The static accessors give null while there is no manager, so asking for a layer
 * never builds the scene. Calling netError empties the references but keeps the manager, so a
 * fresh set of layers takes cleanLayerManagerInstance followed by getInstance.
 */
#include "data/LayerManager.h"

#include "data/EventManager.h"
#include "hud/GameUILayer.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/EffectLayer.h"
#include "map/layers/LowerRightTree.h"
#include "map/layers/MapLayer.h"
#include "map/layers/SynthesisItemViewLayer.h"
#include "map/touch/DragScaleLayer.h"
#include "map/touch/TouchLayer.h"

namespace {

std::unique_ptr<LayerManager> instance;

template <class T>
void drop(Ref<T>& layer) {
    // The layer may never have been made or may already be gone; a second drop of the same
    // reference does nothing.
    if (layer) layer->removeFromParent();
    layer.reset();
}

}  // namespace

LayerManager* LayerManager::getInstance() {
    if (!instance) {
        // In two steps, because the layers ask for the manager while they are made.
        instance = std::make_unique<LayerManager>();
        instance->createLayers();
    }
    return instance.get();
}

LayerManager* LayerManager::existing() { return instance.get(); }

void LayerManager::cleanLayerManagerInstance() {
    logLine("LayerManager::LayerManager");
    instance.reset();
}

BuildingLayer* LayerManager::buildings() { return instance ? instance->buildingLayer.get() : nullptr; }

GameUILayer* LayerManager::hud() { return instance ? instance->gameUILayer.get() : nullptr; }

void LayerManager::createLayers() {
    mapLayer = MapLayer::create();
    buildingLayer = BuildingLayer::create();
    dragScaleLayer = DragScaleLayer::create();
    touchLayer = TouchLayer::create();
    gameUILayer = GameUILayer::create();
    effectLayer = EffectLayer::create();
    synthesisItemViewLayer = SynthesisItemViewLayer::create();
    lowerRightTree = LowerRightTree::create();
}

void LayerManager::dropHud() {
    // The panel layer outlives every HUD, so it leaves first.
    if (gameUILayer) gameUILayer->cleanGameUILayer();
    drop(gameUILayer);
}

void LayerManager::netError() {
    drop(mapLayer);
    drop(buildingLayer);
    drop(dragScaleLayer);
    // Has to come before the drop, which clears the reference this call goes through.
    if (touchLayer) touchLayer->cleanEvent();
    drop(touchLayer);
    drop(gameUILayer);
    drop(effectLayer);
    drop(synthesisItemViewLayer);
    drop(lowerRightTree);
    // Goes last, so the event manager is still there while the layers are being taken down.
    EventManager::cleanEventManagerInstance();
}
