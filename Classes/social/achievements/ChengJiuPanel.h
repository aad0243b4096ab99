#pragma once

#include "component/Panel.h"

/// The achievement board.
class ChengJiuPanel : public Panel, public TableDataSource {
public:
    static ChengJiuPanel* create() { return make<ChengJiuPanel>(); }
    bool init();
    void onExit() override;

    int numberOfCells(TableView*) override { return static_cast<int>(ids_.size()); }
    Size cellSizeAt(TableView*, int) override { return {805, 150}; }
    TableCell* cellAt(TableView* table, int index) override;

private:
    void resetNum();
    void resetNum2() { resetNum(); }

    std::vector<int> ids_;  // those that could be claimed at the opening come first
    Label* taskCount_ = nullptr;
    Label* farmScore_ = nullptr;
};
