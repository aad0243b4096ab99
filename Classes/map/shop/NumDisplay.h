#pragma once

#include "Prelude.h"

// How many the player owns against the limit.
class NumDisplay : public Node {
public:
    static NumDisplay* create() { return make<NumDisplay>(); }
    bool init();

    Label* label = nullptr;
};
