/*
 * Shows a long list with cells only for the part in view. The source is measured into starts_, and
 * each scroll then compares the visible stretch with shown_, recycles cells that left and asks the
 * source for those that came in. Recycled cells wait in spare_ for dequeueCell. Touches pass
 * through ScrollView first, and a touched cell counts as tapped only if no drag begins.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace engine {

bool TableView::init(TableDataSource* source, Size viewSize) {
    source_ = source;
    setDirection(Direction::Vertical);
    return ScrollView::init(viewSize);
}

void TableView::setDelegate(TableDelegate* delegate) {
    delegate_ = delegate;
    setScrollDelegate(delegate);
}

void TableView::onEnter() {
    ScrollView::onEnter();
    // The first load waits for the scene, unless a reload has already happened.
    if (!loaded_) reloadData();
}

void TableView::measure() {
    loaded_ = true;
    while (!shown_.empty()) recycle(shown_.begin()->first);
    // Holds one entry more than there are cells: lengths 40 and 60 give 0, 40, 100, the last being
    // the total. Negative lengths count as 0, which keeps the list sorted for the search in
    // indexAt.
    starts_.assign(1, 0);
    for (int i = 0, count = source_ ? source_->numberOfCells(this) : 0; i < count; ++i) {
        const Size size = source_->cellSizeAt(this, i);
        starts_.push_back(starts_.back() + std::max(0.f, isHorizontal() ? size.width : size.height));
    }
    const Size view = getViewSize();
    setContentSize(isHorizontal() ? Size(starts_.back(), view.height) : Size(view.width, starts_.back()));
}

void TableView::reloadData() {
    // During a drag the timer must go on, since it measures the finger's speed and runs the glide
    // afterwards.
    if (!isDragging()) stopScrolling();
    measure();
    setContentOffset(restingOffset({0, startsAtTop() ? minContainerOffset().y : 0}));
}

void TableView::reloadKeepingOffset() {
    if (!loaded_) return reloadData();
    const float lengthBefore = starts_.back();
    measure();
    // Offsets count from the bottom, so cells that start at the top need a correction. When 1000
    // grows to 1100, an offset of -700 becomes -800 and the same distance from the top stays in
    // view.
    setContentOffset(restingOffset(getContentOffset() + Point(0, startsAtTop() ? lengthBefore - starts_.back() : 0)));
}

void TableView::updateCellAtIndex(int index) {
    // A cell out of view needs no update, as the source is asked again when it comes in.
    if (!shown_.contains(index)) return;
    recycle(index);
    showCell(index);
}

TableCell* TableView::dequeueCell() {
    if (spare_.empty()) return nullptr;
    TableCell* cell = spare_.back();
    spare_.pop_back();
    return cell;
}

TableCell* TableView::cellAtIndex(int index) const {
    const auto found = shown_.find(index);
    return found != shown_.end() ? found->second.get() : nullptr;
}

float TableView::distanceAlong(Point inContainer) const {
    // Gives the distance from the first cell's start. Since y runs upwards, a list from the top
    // with length 1000 has y 700 at distance 300.
    if (isHorizontal()) return inContainer.x;
    return startsAtTop() ? starts_.back() - inContainer.y : inContainer.y;
}

// -1 before the first cell, and the count after the last.
int TableView::indexAt(float distance) const {
    // With starts 0, 40, 100, a distance of 40 gives cell 1, and 100 gives 2, the count.
    return static_cast<int>(std::ranges::upper_bound(starts_, distance) - starts_.begin()) - 1;
}

void TableView::didScroll() {
    showCellsInView();
    ScrollView::didScroll();
}

void TableView::showCellsInView() {
    const Rect view{-getContentOffset(), getViewSize()};
    // Which corner comes first depends on the direction of the list, so the two distances are
    // sorted.
    const auto [from, to] = std::minmax({distanceAlong(view.origin), distanceAlong({view.maxX(), view.maxY()})});
    const int first = std::max(0, indexAt(from));
    // The far edge is nudged inwards so that a cell starting exactly there is left out: with
    // starts 0, 40, 100 and an edge at 40, the last is cell 0.
    const int last = std::min(cellCount() - 1, indexAt(std::nextafter(to, from)));
    while (!shown_.empty() && shown_.begin()->first < first) recycle(shown_.begin()->first);
    while (!shown_.empty() && shown_.rbegin()->first > last) recycle(shown_.rbegin()->first);
    // Cells that left were recycled just before, so the source can reuse them for these.
    for (int i = first; i <= last; ++i) {
        if (!shown_.contains(i)) showCell(i);
    }
}

void TableView::showCell(int index) {
    // The source's list may have shrunk since it was measured.
    TableCell* cell = index < source_->numberOfCells(this) ? source_->cellAt(this, index) : nullptr;
    // Keeps starts_[index + 1] in range even if the source grew or the table was measured again
    // during cellAt.
    if (!cell || index >= cellCount()) return;
    cell->index_ = index;
    cell->setAnchorPoint(anchor::kBottomLeft);
    // From the top, a cell's lower edge is the total minus its end: with starts 0, 40, 100, cell 0
    // sits at 60.
    const float along = startsAtTop() ? starts_.back() - starts_[index + 1] : starts_[index];
    cell->setPosition(isHorizontal() ? Point(along, 0) : Point(0, along));
    getContainer()->addChild(cell);
    shown_[index] = cell;
}

void TableView::recycle(int index) {
    constexpr size_t kMaxSpare = 32;  // a source that never reuses cells must not pile them up
    // The index must be in shown_, as an empty node has no mapped value. This reference keeps the
    // cell alive while it is removed, and lets it go if the spares are full.
    const Ref<TableCell> cell = shown_.extract(index).mapped();
    // A recycled cell gets neither an unhighlight call nor a tap.
    if (touchedCell_ == cell.get()) touchedCell_.reset();
    if (delegate_) delegate_->tableCellWillRecycle(this, cell);
    cell->index_ = -1;
    cell->removeFromParent(false);
    if (spare_.size() < kMaxSpare) spare_.push_back(cell);
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    // Beside the cells indexAt gives -1 or the count, for which cellAtIndex finds null.
    touchedCell_ = cellAtIndex(indexAt(distanceAlong(getContainer()->convertToNodeSpace(touch.location))));
    if (touchedCell_ && delegate_) delegate_->tableCellHighlight(this, touchedCell_);
    return true;
}

TableCell* TableView::releaseTouchedCell() {
    // Cleared before the delegate is called, so a highlight is taken back only once.
    TableCell* cell = std::exchange(touchedCell_, nullptr);
    if (cell && delegate_) delegate_->tableCellUnhighlight(this, cell);
    return cell;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    // Turning into a drag gives up the tap for the rest of this touch.
    if (isTouchMoved()) releaseTouchedCell();
}

void TableView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    TableCell* cell = releaseTouchedCell();
    // The finger has to lift inside the view, though not necessarily over the cell.
    if (cell && delegate_ && clipRect().contains(convertToNodeSpace(touch.location)))
        delegate_->tableCellTouched(this, cell);
}

void TableView::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    releaseTouchedCell();
}

}  // namespace engine
