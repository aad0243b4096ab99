/*
 * Declares the advert board panel, which is both data source and delegate of its own table; the
 * inline overrides pass the table's questions on to the longer-named methods.
 */
#pragma once

#include "component/Panel.h"

/// The newspaper of what other players have on sale.
class AdvertPanel : public Panel, public TableDataSource, public TableDelegate {
public:
    static AdvertPanel* create() { return make<AdvertPanel>(); }
    bool init();

    // Two entries side by side in a row.
    int numberOfCellsInTableView(TableView* table);
    Size tableCellSizeForIndex(TableView* table, int row);
    TableCell* tableCellAtIndex(TableView* table, int row);
    void tableCellTouched(TableView* table, TableCell* cell) override;

    int numberOfCells(TableView* table) override { return numberOfCellsInTableView(table); }
    Size cellSizeAt(TableView* table, int row) override { return tableCellSizeForIndex(table, row); }
    TableCell* cellAt(TableView* table, int row) override { return tableCellAtIndex(table, row); }

private:
    void requestList();
    void updateFun();
    void initTableView();
    void refreshTableView();
    void tehuiOver();

    // Null until initTableView has run. updateFun and refreshTableView test it, because a refresh
    // can come before the first list.
    TableView* table_ = nullptr;
};
