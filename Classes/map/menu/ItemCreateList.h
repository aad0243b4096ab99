#pragma once

#include "map/menu/QueueStrip.h"

class SynthetiseBuliding;

// The queue strip of a production building on the farm.
class ItemCreateList : public QueueStrip {
public:
    static ItemCreateList* create(SynthetiseBuliding* building) { return make<ItemCreateList>(building); }
    static int getItemCreateTimer(int itemId) { return itemSeconds(itemId); }
    bool init(SynthetiseBuliding* building);
    void initCreateList(SynthetiseBuliding* building);

    // Orders the recipe that was dragged in; true when it was queued.
    bool synthetiseItem();

private:
    void selectQuickButton(int price) override;
    void selectAddBoxButton(int price) override;
    void quickButtonShown(Node* button) override;

    Weak<SynthetiseBuliding> building_;
};
