#pragma once

#include "trade/storage/StorePanel.h"

// The barn's panel.
class Cangku : public StorePanel {
public:
    static Cangku* create() { return make<Cangku>(); }
    bool init();
    void closePanel() override;

    void addGrid1();  // the upgrade button
    void closeButtonTwinkleHandler();
};
