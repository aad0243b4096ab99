#pragma once

#include "trade/storage/ItemStore.h"

// The barn: the store of crops and fruit. One for each login.
class GameDataCrops : public ItemStore {
public:
    static GameDataCrops* getInstance();
    static void cleanGameDataCrops();
    using ItemStore::ItemStore;

    const std::map<int, int>& getCrops() const { return contents_; }
    void updateCrops(const std::vector<int>& pairs, int /*pairCount*/ = 0) { setCounts(pairs); }

    // The stock together with the harvests that are still flying in.
    int getWillArriveNum() const { return expectedTotal_; }
    // Adds to the expected total.
    void setWillArriveNum(int promised) { expectedTotal_ += promised; }

private:
    void settled() override { expectedTotal_ = getCurrentNum(); }

    int expectedTotal_ = 0;
};
