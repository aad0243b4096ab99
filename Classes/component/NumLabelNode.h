#pragma once

#include "Prelude.h"

/// "have/need" on a dark pill, with the have part red while it is short.
class NumLabelNode : public Node {
public:
    static NumLabelNode* create() { return make<NumLabelNode>(); }
    void setNum(int have, int need);

    int fontSize = 26;
    Label* haveLabel = nullptr;
    Label* needLabel = nullptr;
};
