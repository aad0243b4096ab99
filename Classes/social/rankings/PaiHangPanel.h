#pragma once

#include "component/Panel.h"

/// The rankings (paihang).
class PaiHangPanel : public Panel {
public:
    static PaiHangPanel* create() { return make<PaiHangPanel>(); }
    bool init();
};
