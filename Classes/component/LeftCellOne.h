#pragma once

#include "Prelude.h"

/// A chip: a value on a stretched background, with an icon over its right end.
class LeftCellOne : public Node {
public:
    static LeftCellOne* create() { return make<LeftCellOne>(); }
    void setAll(std::string_view iconFrame, int width, std::string_view backName);

    int fontSize = 22;
    Label* valueLabel = nullptr;
    Label* rightLabel = nullptr;
    Sprite* icon = nullptr;
    NineSlice* background = nullptr;
};
