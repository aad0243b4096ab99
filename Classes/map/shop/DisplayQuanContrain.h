#pragma once

#include <array>

#include "Prelude.h"

class MoneyDisplay;
struct ConfigFileModel;

// The price of a shop row: coins or diamonds, or up to four gems (quan), and a decoration's score.
class DisplayQuanContrain : public Node {
public:
    static DisplayQuanContrain* create() { return make<DisplayQuanContrain>(); }
    bool init();
    void setType(const ConfigFileModel& row, int priceOverride);

private:
    void show(int index, int moneyType, int amount, Point at);

    std::array<MoneyDisplay*, 5> displays_{};
};
