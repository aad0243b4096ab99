#pragma once

#include "Prelude.h"
#include "map/shop/ItemObject.h"

class TableView2;

// The build shop's list. An item is taken by pressing its picture and drawing the finger out to the right.
class ItemList : public Layer, public TableDataSource, public TableDelegate {
public:
    static ItemList* create() { return make<ItemList>(); }
    bool init();
    void onEnter() override;
    void onExit() override;

    void setTabIndex(int tab);
    // Makes the line of an id flash and scrolls to it; with `onlyThis` no other line can be taken.
    void setYbyId(int id, bool onlyThis);
    // Makes it flash, and no more.
    void setYbyId1(int id);
    // The index of the line of an id, or -1.
    int indexOf(int id) const;

    Rect geRect() const;
    bool getTouchThis(const Touch& touch) const;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

    int numberOfCells(TableView* view) override;
    Size cellSizeAt(TableView* view, int index) override;
    TableCell* cellAt(TableView* view, int index) override;
    void tableCellHighlight(TableView* view, TableCell* cell) override;
    void tableCellUnhighlight(TableView* view, TableCell* cell) override;

    int tabIndex = -1;
    TableView2* table = nullptr;
    bool rowPicked = false;
    float beganX = 0;
    const ConfigFileModel* pickedRow = nullptr;
    std::vector<ItemObject> rows;
    int flashId = -1;
    bool onlyFlash = false;
    bool decorationTab = false;
    std::vector<int> shownNewIds;  // whose new mark has been seen

private:
    void initVector();
    bool guideAllows(int id) const;
    void takePickedRow(const Touch& touch);
};
