#pragma once

#include "component/Panel.h"

/// The month's sign-in calendar and the rewards that its badges buy.
class SignPanel : public Panel {
public:
    static SignPanel* create() { return make<SignPanel>(); }
    bool init();
};
