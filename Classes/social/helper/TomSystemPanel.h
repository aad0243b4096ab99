#pragma once

#include <vector>

#include "component/Panel.h"
#include "social/helper/HelperRules.h"

class Button1;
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
    void remainTime(float seconds);
    void showTimeLeft();

    MyTabNav* tabs_ = nullptr;
    GridList* grid_ = nullptr;
    Button1* searchButton_ = nullptr;
    ItemBase* chosen_ = nullptr;
    Label* countdown_ = nullptr;
    helper::Countdown left_;
    bool serviceRuns_ = false;
};
