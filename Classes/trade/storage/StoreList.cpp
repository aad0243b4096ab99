/*
 * Copies a store's stock, already sorted, and shows it in a sideways-scrolling table, three items
 * to a column. The table calls back into the list for the number of columns, their size and their
 * cells. A cell gets its three slots when it is first made; after that, cells are reused and only
 * their contents change.
 */
#include "trade/storage/StoreList.h"

#include "component/ItemBase.h"
#include "trade/common/TradeSupport.h"
#include "trade/storage/ItemStore.h"

namespace {
constexpr Size kViewSize{780, 445};
constexpr float kColumnWidth = 190;
constexpr int kItemsPerColumn = 3;
constexpr int kFirstSlotTag = 9001;
constexpr int kFirstItemShown = 1001;
constexpr Point kTableAt{-120, -118};
constexpr Point kIconAt{54, 40};
constexpr Point kCountAt{85, -17};
constexpr float kCountWidth = 75;
constexpr float kCountSize = 28;
constexpr Point kSlotsAt[kItemsPerColumn] = {{10, 330}, {10, 180}, {10, 30}};
}  // namespace

bool CangkuSubItem::init() {
    icon_ = trade::addIcon(this, kFirstItemShown, kIconAt, TipsStyle::Plain, false);
    count_ = trade::addBadge(this, "", kCountAt, kCountWidth, "90014_30.png", kCountSize);
    return true;
}

void CangkuSubItem::setIndex(int itemId, int count) {
    icon_->changeItem(itemId);
    count_->setString(std::to_string(count));
}

int CangkuSubItem::getIndex() const { return icon_->getItemModelID(); }

bool StoreList::init(const ItemStore& store) {
    // Later changes to the store don't reach this copy; showing them takes a new list.
    items_ = store.sortedByCount();
    auto* table = add(TableView::create(this, kViewSize), kTableAt);
    table->setDirection(ScrollView::Direction::Horizontal);
    table->setFillOrder(TableView::FillOrder::TopDown);
    table->reloadData();
    setContentSize(kViewSize);
    return true;
}

// Rounds down and adds one: 7 items give 7 / 3 + 1 = 3 columns. 6 items also give 3, the last with
// its slots hidden, and an empty store still has one.
int StoreList::numberOfCells(TableView*) { return static_cast<int>(items_.size()) / kItemsPerColumn + 1; }

Size StoreList::cellSizeAt(TableView*, int) { return {kColumnWidth, kViewSize.height}; }

TableCell* StoreList::cellAt(TableView* table, int column) {
    TableCell* cell = table->dequeueCell();
    if (!cell) {
        cell = TableCell::create();
        for (int i = 0; i < kItemsPerColumn; ++i) {
            cell->add(CangkuSubItem::create(), kSlotsAt[i])->setTag(kFirstSlotTag + i);
        }
    }
    for (int i = 0; i < kItemsPerColumn; ++i) {
        auto* slot = cell->getChildByTag<CangkuSubItem>(kFirstSlotTag + i);
        // Slot 1 of column 2 shows item 2 * 3 + 1 = 7. Slots past the end are hidden, because a
        // reused cell still holds the items of its former column.
        const size_t index = column * kItemsPerColumn + i;
        slot->setVisible(index < items_.size());
        if (index < items_.size()) slot->setIndex(items_[index].id, items_[index].count);
    }
    return cell;
}
