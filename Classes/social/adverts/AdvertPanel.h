#pragma once

#include "component/Panel.h"

/// The newspaper of what other players have on sale.
class AdvertPanel : public Panel, public TableDataSource {
public:
    static AdvertPanel* create() { return make<AdvertPanel>(); }
    bool init();

    int numberOfCells(TableView* table) override;
    Size cellSizeAt(TableView* table, int row) override;
    TableCell* cellAt(TableView* table, int row) override;

private:
    void requestList();
    void initTableView();
    void refreshTableView();
    void tehuiOver();

    TableView* table_ = nullptr;
};
