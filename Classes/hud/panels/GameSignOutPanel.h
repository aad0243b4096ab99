#pragma once

#include "component/Panel.h"

// The quit dialog behind the device's back key.
class GameSignOutPanel : public Panel {
public:
    static GameSignOutPanel* create() { return make<GameSignOutPanel>(); }
    bool init();
    void SignTouchHandler();
};
