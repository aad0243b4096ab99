#pragma once

#include "Prelude.h"

struct ConfigFileModel;

// The price of a shop row: coins or diamonds, or up to four gems (quan), and a decoration's score.
class DisplayQuanContrain : public Node {
public:
    static DisplayQuanContrain* create() { return make<DisplayQuanContrain>(); }
    void setType(const ConfigFileModel& row, int priceOverride);
};
