#pragma once

#include "Prelude.h"

/// One place of a `GridList`, placed by its bottom left corner.
class BaseTableViewCell : public TableCell {
public:
    /// Builds the cell's parts, once `tableView` is set.
    virtual void initUI() = 0;

    TableView* tableView = nullptr;
};
