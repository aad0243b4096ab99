#pragma once

#include "component/Panel.h"

/// Tells the player that an event (huodong) is over.
class HuoDongOverPanel : public Panel {
public:
    static HuoDongOverPanel* create() { return make<HuoDongOverPanel>(); }
    void setAll(int first, int second);
};
