#pragma once

#include "component/Panel.h"

/// The player's own card.
class HeadPortrait : public Panel {
public:
    static HeadPortrait* create() { return make<HeadPortrait>(); }
    bool init();
};
