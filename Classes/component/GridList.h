#pragma once

#include <functional>

#include "component/BaseTableViewCell.h"

struct GridListAll {
    Size viewSize = {};
    Size cellSize = {};
    ScrollView::Direction direction = ScrollView::Direction::Vertical;
    int columns = 1;  // cells across the scrolling direction
    std::function<BaseTableViewCell*()> createCell = {};
    std::function<void(BaseTableViewCell*, int index)> fillCell = {};  // index -1: an empty place
    std::function<int()> itemCount = {};
};

/// A scrolling grid, placed by its bottom left corner and filled from the top.
class GridList : public Node, public TableDataSource {
public:
    static GridList* create() { return make<GridList>(); }
    static GridList* create(GridListAll settings);

    void setAll(GridListAll settings);
    TableView* getTableView() const { return table_; }
    void reloadData() { table_->reloadData(); }

    int numberOfCells(TableView* table) override;
    Size cellSizeAt(TableView* table, int index) override;
    TableCell* cellAt(TableView* table, int row) override;

private:
    bool isVertical() const { return settings_.direction != ScrollView::Direction::Horizontal; }
    TableCell* createRow(TableView* table) const;

    GridListAll settings_;
    TableView* table_ = nullptr;
};
