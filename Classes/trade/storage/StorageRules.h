#pragma once

// What an upgrade or a storage-full popup is about.
namespace StoreKind {
inline constexpr int Barn = 1;
inline constexpr int Warehouse = 2;
inline constexpr int Flowers = 6;
inline constexpr int Land = 7;
// Display kinds of an upgrade that was opened from the store's own panel.
inline constexpr int BarnPanel = 3;
inline constexpr int WarehousePanel = 4;
}  // namespace StoreKind

// The stores as the upgrade message numbers them.
enum class UpgradedStore { Barn = 0, Warehouse = 1, Flowers = 2 };

struct StoreUpgrade {
    int toolsEach = 0;  // how many of each tool it takes
    int nextCapacity = 0;
};

// A store grows by 25 up to 1000 and by its step beyond; each level takes one more of each tool.
constexpr StoreUpgrade storeUpgrade(UpgradedStore store, int capacity) {
    constexpr int kSmallStep = 25;
    constexpr int kLargeStore = 1000;
    const int step = store == UpgradedStore::Flowers ? kSmallStep : 50;
    if (capacity > kLargeStore) {
        return {(capacity - kLargeStore) / step + (kLargeStore - step) / kSmallStep + 1, capacity + step};
    }
    return {(capacity - step) / kSmallStep + 1, capacity + kSmallStep};
}
