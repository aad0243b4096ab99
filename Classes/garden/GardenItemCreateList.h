#pragma once

#include "map/menu/QueueStrip.h"

class SecretGardenSynthesisTree;

// The queue strip of a garden tree.
class GardenItemCreateList : public QueueStrip {
public:
    static GardenItemCreateList* create(SecretGardenSynthesisTree* tree) { return make<GardenItemCreateList>(tree); }
    bool init(SecretGardenSynthesisTree* tree);
    void initGardenCreateList(SecretGardenSynthesisTree* tree);

    // Orders the recipe that was dragged in; true when it was queued.
    bool synthetiseItem();
    // A recipe let go over a full queue: the controller refuses it with its tip.
    bool commitToFullQueue();

private:
    void selectQuickButton(int price) override;
    void selectAddBoxButton(int price) override;

    Weak<SecretGardenSynthesisTree> tree_;
};
