#pragma once

#include "trade/storage/StorePanel.h"

// The warehouse's panel.
class GoodsStorage : public StorePanel {
public:
    static GoodsStorage* create() { return make<GoodsStorage>(); }
    bool init();

    void addGrid();  // the upgrade button

private:
    void addOrnaments() override;
};
