#pragma once

#include "component/TouchNode.h"
#include "trade/storage/Item.h"

class ItemBase;
class ItemStore;

// One stored item: its icon and its count.
class CangkuSubItem : public TouchNode {
public:
    static CangkuSubItem* create() { return make<CangkuSubItem>(); }
    bool init();
    void setIndex(int itemId, int count);
    int getIndex() const;

private:
    ItemBase* icon_ = nullptr;
    Label* count_ = nullptr;
};

// A store's stock in columns of three, the largest count first. It shows the stock as it was when it was made.
class StoreList : public Node, public TableDataSource {
public:
    static StoreList* create(const ItemStore& store) { return make<StoreList>(store); }
    bool init(const ItemStore& store);

    int numberOfCells(TableView* table) override;
    Size cellSizeAt(TableView* table, int column) override;
    TableCell* cellAt(TableView* table, int column) override;

private:
    std::vector<Item> items_;
};

using CangKuList = StoreList;
using GoodsStorageList = StoreList;
