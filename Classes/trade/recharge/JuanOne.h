#pragma once

#include "Prelude.h"

// One tile of the gem panel: how many of a gem the player has, and a button that buys one more.
class JuanOne : public Node {
public:
    static JuanOne* create() { return make<JuanOne>(); }
    void setAll(int index);
    void onClick();

private:
    void showCount();

    int index_ = 0;
    Label* count_ = nullptr;
};
