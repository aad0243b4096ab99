/*
 * Keeps item counts under a common capacity. Changes go through setStock, which keeps only
 * positive counts, so an id that is absent simply means 0.
 */
#include "trade/storage/ItemStore.h"

#include <algorithm>
#include <numeric>

int ItemStore::getItem(int itemId) const {
    const auto entry = contents_.find(itemId);
    return entry == contents_.end() ? 0 : entry->second;
}

int ItemStore::getCurrentNum() const {
    return std::accumulate(contents_.begin(), contents_.end(), 0,
                           [](int total, const auto& entry) { return total + entry.second; });
}

std::vector<Item> ItemStore::sortedByCount() const {
    std::vector<Item> items;
    for (const auto& [id, count] : contents_) items.emplace_back(id, count);
    // The map yields ascending ids and the sort is stable, so equal counts stay in id order.
    std::ranges::stable_sort(items, std::greater{}, &Item::count);
    return items;
}

int ItemStore::storageItem(Item item) {
    // The limit applies to the sum of all items: with 48 of 50 taken, 3 more are refused whole and
    // nothing is stored.
    if (getCurrentNum() + item.count > capacity_) return kFull;
    const int stock = setStock(item.id, getItem(item.id) + item.count);
    if (item.count > 0) received(item.count);
    return stock;
}

void ItemStore::compulsorySave(Item item) {
    const bool existed = contents_.contains(item.id);
    // No capacity check here, so the store may end up over its limit.
    setStock(item.id, getItem(item.id) + item.count);
    if (existed) forcedIntoEntry();
}

int ItemStore::useItem(Item item) {
    const int left = getItem(item.id) - item.count;
    // A negative result is the missing number, with the stock unchanged: using 5 of 3 returns -2.
    return left < 0 ? left : setStock(item.id, left);
}

void ItemStore::useAllSurplusItem(Item item) {
    if (contents_.contains(item.id)) setStock(item.id, getItem(item.id) - item.count);
}

void ItemStore::setCounts(const std::vector<int>& pairs) {
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) setStock(pairs[i], pairs[i + 1]);
}

int ItemStore::setStock(int itemId, int count) {
    if (count > 0) {
        contents_[itemId] = count;
    } else {
        contents_.erase(itemId);
    }
    return std::max(count, 0);
}
