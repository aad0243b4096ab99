#pragma once

#include "Prelude.h"

class BuildingLayer;
class DragScaleLayer;
class EffectLayer;
class GameUILayer;
class LowerRightTree;
class MapLayer;
class PX_ScrollView;
class SecretGardenMapLayer;
class SynthesisItemViewLayer;
class TouchLayer;

// Makes and hands out the layers of the farm scene. Belongs to one login.
class LayerManager {
public:
    // Makes the manager and its layers on first use.
    static LayerManager* getInstance();
    // Never makes anything: null between logins.
    static LayerManager* existing();
    static void cleanLayerManagerInstance();
    // The layer while it exists, else null.
    static BuildingLayer* buildings();
    static GameUILayer* hud();

    // Takes every layer out of its scene and forgets it.
    void netError();
    void dropHud();

    Ref<MapLayer> mapLayer;
    Ref<LowerRightTree> lowerRightTree;
    Ref<DragScaleLayer> dragScaleLayer;
    Ref<EffectLayer> effectLayer;
    Ref<BuildingLayer> buildingLayer;
    Weak<PX_ScrollView> scrollView;  // set by the scene
    Ref<TouchLayer> touchLayer;
    Ref<GameUILayer> gameUILayer;
    Ref<SynthesisItemViewLayer> synthesisItemViewLayer;
    Ref<SecretGardenMapLayer> secretGardenMapLayer;

private:
    void createLayers();
};
