/*
 * Lays a grid over a table view that scrolls one way: each table row is a line of `columns` cells.
 * The table asks for the number, size and content of its lines, and the callbacks in the settings
 * create and fill the cells.
 */
#include "component/GridList.h"

#include <algorithm>

GridList* GridList::create(GridListAll settings) {
    auto* grid = create();
    grid->setAll(std::move(settings));
    return grid;
}

void GridList::setAll(GridListAll settings) {
    settings_ = std::move(settings);
    // At least 1, since the row count divides by it.
    settings_.columns = std::max(1, settings_.columns);
    if (table_) table_->removeFromParent();
    table_ = TableView::create(this, settings_.viewSize);
    table_->setDirection(settings_.direction);
    table_->setFillOrder(TableView::FillOrder::TopDown);
    addChild(table_);
}

// Rounds up so that a partly filled line counts: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
int GridList::numberOfCells(TableView*) { return (settings_.itemCount() + settings_.columns - 1) / settings_.columns; }

Size GridList::cellSizeAt(TableView*, int) {
    return isVertical() ? Size(settings_.viewSize.width, settings_.cellSize.height)
                        : Size(settings_.cellSize.width, settings_.viewSize.height);
}

TableCell* GridList::cellAt(TableView* table, int row) {
    TableCell* line = table->dequeueCell();
    if (!line) line = createRow(table);
    const int count = settings_.itemCount();
    int index = row * settings_.columns;
    for (Node* cell : line->getChildren()) {
        // A reused line still shows its old items, so every place is filled again: with 7 items in
        // 3 columns, row 2 gets 6, -1, -1. The cast relies on the line holding nothing but cells
        // from `createRow`.
        settings_.fillCell(static_cast<BaseTableViewCell*>(cell), index < count ? index : -1);
        ++index;
    }
    return line;
}

TableCell* GridList::createRow(TableView* table) const {
    auto* line = TableCell::create();
    for (int i = 0; i < settings_.columns; ++i) {
        BaseTableViewCell* cell = settings_.createCell();
        cell->tableView = table;
        cell->initUI();
        // With y pointing up, the first cell of a sideways grid gets the largest y, so the line
        // reads from the top.
        line->add(cell, isVertical() ? Point(i * settings_.cellSize.width, 0)
                                     : Point(0, (settings_.columns - i - 1) * settings_.cellSize.height));
    }
    return line;
}
