#pragma once

#include "component/Panel.h"

/// The events window.
class DoubleDan : public Panel {
public:
    static DoubleDan* create() { return make<DoubleDan>(); }
    bool init();
};
