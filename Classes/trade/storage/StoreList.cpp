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
}  // namespace

bool CangkuSubItem::init() {
    icon_ = trade::addIcon(this, kFirstItemShown, {54, 40}, TipsStyle::Plain, false);
    count_ = trade::addBadge(this, "", {85, -12}, 75, "90014_30.png", 28);
    return true;
}

void CangkuSubItem::setIndex(int itemId, int count) {
    icon_->changeItem(itemId);
    count_->setString(std::to_string(count));
}

int CangkuSubItem::getIndex() const { return icon_->getItemModelID(); }

bool StoreList::init(const ItemStore& store) {
    items_ = store.sortedByCount();
    auto* table = add(TableView::create(this, kViewSize), {-120, -118});
    table->setDirection(ScrollView::Direction::Horizontal);
    table->reloadData();
    setContentSize(kViewSize);
    return true;
}

int StoreList::numberOfCells(TableView*) { return static_cast<int>(items_.size()) / kItemsPerColumn + 1; }

Size StoreList::cellSizeAt(TableView*, int) { return {kColumnWidth, kViewSize.height}; }

TableCell* StoreList::cellAt(TableView* table, int column) {
    TableCell* cell = table->dequeueCell();
    if (!cell) {
        cell = TableCell::create();
        for (int i = 0; i < kItemsPerColumn; ++i) {
            cell->add(CangkuSubItem::create(), {40, 335 - 150 * i})->setTag(kFirstSlotTag + i);
        }
    }
    for (int i = 0; i < kItemsPerColumn; ++i) {
        auto* slot = cell->getChildByTag<CangkuSubItem>(kFirstSlotTag + i);
        const size_t index = column * kItemsPerColumn + i;
        slot->setVisible(index < items_.size());
        if (index < items_.size()) slot->setIndex(items_[index].id, items_[index].count);
    }
    return cell;
}
