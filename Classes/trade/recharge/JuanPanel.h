#pragma once

#include "component/Panel.h"

// Sells the four gems (juan), one at a time, for diamonds.
class JuanPanel : public Panel {
public:
    static JuanPanel* create() { return make<JuanPanel>(); }
    bool init();
};
