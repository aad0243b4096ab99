#pragma once

#include <map>

#include "engine/widgets/ScrollView.h"

namespace engine {

class TableView;

/// One row or column of a table view, placed by its bottom left corner.
class TableCell : public Node {
public:
    static TableCell* create() { return make<TableCell>(); }
    /// -1 while the cell is not in use.
    int getIndex() const { return index_; }

private:
    friend class TableView;
    int index_ = -1;
};

class TableDataSource {
public:
    virtual ~TableDataSource() = default;
    virtual int numberOfCells(TableView* table) = 0;
    virtual Size cellSizeAt(TableView* table, int index) = 0;
    /// Fills a cell from `TableView::dequeueCell`, or a new one.
    virtual TableCell* cellAt(TableView* table, int index) = 0;
};

class TableDelegate : public ScrollViewDelegate {
public:
    /// A tap that did not scroll.
    virtual void tableCellTouched(TableView*, TableCell*) {}
    virtual void tableCellHighlight(TableView*, TableCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableCell*) {}
};

/// A list that holds only the cells in view. Vertical and filled from the bottom until told otherwise.
/// It is empty until the first `reloadData`, or until it enters the scene.
class TableView : public ScrollView {
public:
    enum class FillOrder { TopDown, BottomUp };

    /// The data source and the delegate are the table's ancestors, or otherwise outlive it.
    static TableView* create(TableDataSource* source, Size viewSize) { return make<TableView>(source, viewSize); }
    bool init(TableDataSource* source, Size viewSize);

    void setDelegate(TableDelegate* delegate);
    void setFillOrder(FillOrder order) { fillOrder_ = order; }

    /// Asks for every cell again and shows the first; or stays as far from the first as it was.
    void reloadData();
    void reloadKeepingOffset();
    void updateCellAtIndex(int index);
    /// A cell that has left the view, with its old children; null when there is none.
    TableCell* dequeueCell();
    /// Null when that cell is not in view.
    TableCell* cellAtIndex(int index) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onEnter() override;

protected:
    void didScroll() override;

private:
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
    bool startsAtTop() const { return !isHorizontal() && fillOrder_ == FillOrder::TopDown; }
    int cellCount() const { return static_cast<int>(starts_.size()) - 1; }
    void measure();
    void showCellsInView();
    void showCell(int index);
    void recycle(int index);
    float distanceAlong(Point inContainer) const;
    int indexAt(float distance) const;
    TableCell* releaseTouchedCell();

    TableDataSource* source_ = nullptr;
    TableDelegate* delegate_ = nullptr;
    FillOrder fillOrder_ = FillOrder::BottomUp;
    std::vector<float> starts_{0};  // of each cell along the list, then the list's length
    std::map<int, Ref<TableCell>> shown_;
    std::vector<Ref<TableCell>> spare_;
    Weak<TableCell> touchedCell_;
    bool loaded_ = false;
};

}  // namespace engine
