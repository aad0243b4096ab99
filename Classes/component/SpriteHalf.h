#pragma once

#include "Prelude.h"

/// A symmetric picture made from its left half, centred on its origin.
class SpriteHalf : public Node {
public:
    static SpriteHalf* create() { return make<SpriteHalf>(); }
    void setImageName(std::string_view frame);
};
