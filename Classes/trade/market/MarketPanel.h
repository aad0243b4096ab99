#pragma once

#include "component/Panel.h"

// The roadside shop of the farm on screen: a row of counters, and two buttons that lead to the friends' shops.
class MarketPanel : public Panel, public TableDataSource {
public:
    static MarketPanel* create() { return make<MarketPanel>(); }
    bool init();
    void closePanel() override;

    void eventFun() { updateMarketTableView(); }  // "MARKET_REFRESH"
    void AddCell() { updateMarketTableView(); }   // "ADD_MARKET_CELL"
    void updateMarketTableView();
    void setGotoFriendHome(int left, int right);

    int numberOfCells(TableView* table) override;
    Size cellSizeAt(TableView* table, int index) override;
    TableCell* cellAt(TableView* table, int index) override;

private:
    void initBack();
    void addTitle();
    void addFriendButtons();

    TableView* table_ = nullptr;
};
