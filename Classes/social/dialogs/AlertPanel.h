#pragma once

#include "component/Panel.h"

/// A plain text over whatever else is open.
class AlertPanel : public Panel {
public:
    static AlertPanel* create() { return make<AlertPanel>(); }
    void setStr(std::string_view text);
};
