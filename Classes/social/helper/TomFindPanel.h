#pragma once

#include "component/Panel.h"

class CountdownLabel;

/// The three baskets that the helper has brought back, of which the player may buy one.
class TomFindPanel : public Panel {
public:
    static TomFindPanel* create() { return make<TomFindPanel>(); }
    bool init();

private:
    void createItem(int itemId, int count, int price, int index);
    void getItem(int index, int count, int price);
    void unwanted();
    void remainTime(int seconds);

    CountdownLabel* countdown_ = nullptr;
};
