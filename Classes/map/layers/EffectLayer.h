#pragma once

#include "Prelude.h"

class AnimalBase;
class BuildingBase;
struct ConfigFileModel;

// The short effects of the farm's actions. They only show a change that has already been made.
// Points are in the building layer's space unless they are said to be on the screen.
class EffectLayer : public Layer {
public:
    static EffectLayer* create() { return make<EffectLayer>(); }

    // Items that were used up. With a `total`, the effect reports its `index` when it ends.
    void playUseItemEffect(int itemId, int count, float delay, Point at, int total = 0, int index = 0);
    void playUseEffectV(const std::vector<int>& pairs, Point at);
    void playLandItemEffect(int itemId, const BuildingBase* land);
    void playFeedAnimablItemEffect(const BuildingBase* house, const AnimalBase* animal);
    void playSynthesisItemEffect(const ConfigFileModel& product, const BuildingBase* building);

    // Gains that fly to their place in the HUD.
    void increaseItem(int itemId, int count, Point onScreen, float delay = 0, bool flag = false);
    void increaseResourece(int id, int amount, Point from, float delay = 0, bool flag = true, bool screenPoint = false);

    void playItemHarvestEffect(Point at);
    void playDingDanHarvestEffect(Point at);  // dingdan: an order

    int flyingCount() const;

private:
    std::vector<Weak<Node>> flying_;
};
