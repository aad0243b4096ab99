/*
 * Declares the panel that sends the helper out, whose parts are built once in init and then
 * updated by taps, tab changes and the countdown.
 */
#pragma once

#include <vector>

#include "component/Panel.h"

class Button1;
class CountdownLabel;
class GridList;
class ItemBase;
class MyTabNav;

/// Picks the item that the helper shall look for.
class TomSystemPanel : public Panel {
public:
    static TomSystemPanel* create() { return make<TomSystemPanel>(); }
    bool init();

private:
    void addGrid();
    void addErrandBox();
    const std::vector<int>& itemIds() const;
    void tabChange();
    void itemSelected(int itemId);
    void findItem();
    void remainTime(int secondsLeft);

    MyTabNav* tabs_ = nullptr;
    GridList* grid_ = nullptr;
    Button1* searchButton_ = nullptr;
    // Null until the first item is chosen.
    ItemBase* chosen_ = nullptr;
    CountdownLabel* countdown_ = nullptr;
    // True while hire time is left; itemSelected enables the search by it.
    bool serviceRuns_ = false;
};
