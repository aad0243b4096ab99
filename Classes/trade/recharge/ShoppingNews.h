#pragma once

#include "component/Panel.h"

// Tells how many coins a coin pack has brought.
class ShoppingNews : public Panel {
public:
    static ShoppingNews* create() { return make<ShoppingNews>(); }
    bool init();
    void setNum(int coins);

private:
    Label* message_ = nullptr;
};
