#pragma once

#include <functional>

#include "Prelude.h"

/// A one-shot timer that lives on the HUD, and so outlives the panel that set it.
class FlashTimer : public Node {
public:
    static FlashTimer* create() { return make<FlashTimer>(); }
    void setAll(float delay, std::function<void()> callback);
};
