#pragma once

#include "Prelude.h"

/// A white number, centred on a stretched background.
class BackLabel : public Node {
public:
    static BackLabel* create() { return make<BackLabel>(); }
    void setAll(float width, std::string_view backName, float fontSize);

    Label* label = nullptr;
};
