#pragma once

#include "map/objects/BuildingBase.h"

// An obstacle that the player clears with a tool: a wild tree, a rock or a puddle.
class DisorderBuilding : public BuildingBase {
public:
    static constexpr bool isClearable(int modelId) { return modelId >= 60001 && modelId <= 60006; }

    bool disorderBuildingIsMc() const { return skinClip_ != nullptr; }

    Rect getBuildingRect() const override;
    void playSelectEffect() override;
    bool removeBuilding() override;

protected:
    void initSkin() override;

private:
    void swayLater();
    void leaveMap();

    Ref<MovieClip> skinClip_;
};
