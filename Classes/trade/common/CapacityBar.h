#pragma once

#include "Prelude.h"

// How full a store is, with a line of text over it.
class CapacityBar : public Node {
public:
    enum class Look { Narrow, Wide };

    static CapacityBar* create(Look look) { return make<CapacityBar>(look); }
    bool init(Look look);
    void show(int used, int capacity, std::string_view words);

private:
    ProgressTimer* fill_ = nullptr;
    Label* label_ = nullptr;
};
