#pragma once

#include <map>
#include <vector>

#include "trade/storage/Item.h"

// What the barn and the warehouse share: counts by item id, under a capacity. Both belong to the player's state.
class ItemStore {
public:
    static constexpr int kFull = -1;

    ItemStore(std::map<int, int>& contents, const int& capacity) : contents_(contents), capacity_(capacity) {}
    virtual ~ItemStore() = default;

    int getItem(int itemId) const;
    int getCurrentNum() const;
    int getMaxNum() const { return capacity_; }
    // The stock, largest count first.
    std::vector<Item> sortedByCount() const;

    // The item's new stock, or kFull with nothing stored: also for a negative count while the store holds more than
    // its capacity after it takes that count.
    int storageItem(Item item);
    // Stores whatever the capacity.
    void compulsorySave(Item item);
    // Takes exactly the count and answers what is left; or takes nothing and answers the negative shortfall.
    int useItem(Item item);
    // Takes up to the count.
    void useAllSurplusItem(Item item);

protected:
    // Sets the counts that a flat list (id, count, id, count...) names; other items stay.
    void setCounts(const std::vector<int>& pairs);
    // Goods have come in through `storageItem`.
    virtual void received(int /*count*/) {}
    // An item already stored has been added to whatever the capacity.
    virtual void forcedIntoEntry() {}

    std::map<int, int>& contents_;

private:
    int setStock(int itemId, int count);

    const int& capacity_;
};
