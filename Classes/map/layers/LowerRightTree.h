#pragma once

#include "Prelude.h"

// The wood that hides the map's lower right corner.
class LowerRightTree : public Layer {
public:
    static LowerRightTree* create() { return make<LowerRightTree>(); }
    bool init();
};
