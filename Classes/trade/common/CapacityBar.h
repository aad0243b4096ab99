#pragma once

#include "Prelude.h"

// How full a store is: a stretched back and a fill that grows from the left, both centred on the bar's origin. The
// panels place their own words over it.
class CapacityBar : public Node {
public:
    static CapacityBar* create(std::string_view backName, Size backSize, std::string_view fillName, Point fillAt) {
        return make<CapacityBar>(backName, backSize, fillName, fillAt);
    }
    bool init(std::string_view backName, Size backSize, std::string_view fillName, Point fillAt);
    // Full, and no more, when the store holds more than its capacity.
    void show(int used, int capacity);

private:
    ProgressTimer* fill_ = nullptr;
};
