#pragma once

#include "Prelude.h"

class BuildingBase;

// The finished items that wait in a heap before their production building, the oldest in a halo.
class SynthesisItemViewLayer : public Layer {
public:
    static SynthesisItemViewLayer* create() { return make<SynthesisItemViewLayer>(); }

    // Return the new icon's id.
    int addSynthesisItem(int itemId, const BuildingBase* building);
    int addGardenSynthesisItem(int itemId, const BuildingBase* tree);
    // Returns where the icon stood; (0, 0) for an unknown id.
    Point removeSynthesisItem(int iconId);
    void upDataItemPoint(int iconId, const BuildingBase* building, int index);
    void upDataGardenItemPoint(int iconId, const BuildingBase* tree, int index);
    void cleanUpAllItem();

    static void setIconPoint(Node* holder, int index, Point base);

private:
    struct Icon {
        int id = 0;
        const BuildingBase* building = nullptr;  // only compared
        Node* holder = nullptr;
    };
    std::vector<Icon>::iterator find(int iconId);
    int unusedId() const;

    std::vector<Icon> icons_;
};
