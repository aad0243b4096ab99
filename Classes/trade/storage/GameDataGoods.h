#pragma once

#include "trade/storage/ItemStore.h"

// The warehouse: the store of products, tools and all other goods. One for each login.
class GameDataGoods : public ItemStore {
public:
    static GameDataGoods* getInstance();
    static void cleanGameDataGoods();
    using ItemStore::ItemStore;

    const std::map<int, int>& getGoods() const { return contents_; }
    void updateGoods(const std::vector<int>& pairs) { setCounts(pairs); }
};
