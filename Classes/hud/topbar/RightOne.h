#pragma once

#include <string_view>

#include "Prelude.h"

class Button1;

// One of the top bar's value boxes: a button with an icon and a number.
class RightOne : public Node {
public:
    static RightOne* create() { return make<RightOne>(); }
    void setAll(std::string_view backPicture, std::string_view iconPicture);

    Button1* button = nullptr;
    Sprite* icon = nullptr;
    Label* label = nullptr;
};
