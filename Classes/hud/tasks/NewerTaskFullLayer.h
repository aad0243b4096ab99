#pragma once

#include "Prelude.h"

// The farewell after the last task: two lines, a tap each.
class NewerTaskFullLayer : public Node {
public:
    static NewerTaskFullLayer* create() { return make<NewerTaskFullLayer>(); }
    bool init();

private:
    int taps_ = 0;
};
