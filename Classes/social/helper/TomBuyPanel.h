#pragma once

#include <vector>

#include "component/Panel.h"

/// Hires Tom, the helper, for some days.
class TomBuyPanel : public Panel {
public:
    static TomBuyPanel* create() { return make<TomBuyPanel>(); }
    bool init();

private:
    void createCell(int option, Point at);
    void addDiscount(Node* cell, int option);
    void refreshPanel();
    void buyTom(int option);

    std::vector<Node*> cards_;  // the four cards, each with its discount while it runs
};
