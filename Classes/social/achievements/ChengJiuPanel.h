#pragma once

#include "component/Panel.h"

/// The achievement board.
class ChengJiuPanel : public Panel {
public:
    static ChengJiuPanel* create() { return make<ChengJiuPanel>(); }
    bool init();
};
