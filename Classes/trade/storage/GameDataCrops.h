#pragma once

#include <algorithm>

#include "engine/core/Log.h"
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
    int getWillArriveNum() const { return getCurrentNum() + onTheWay_; }
    // Adds to the expected total.
    void setWillArriveNum(int promised) { onTheWay_ += promised; }

private:
    // Crops that come in are those promised first; other changes of the stock leave the promises standing, or
    // the promises of plots still being harvested would be dropped and their crops then refused.
    void received(int count) override { onTheWay_ = std::max(onTheWay_ - count, 0); }
    void forcedIntoEntry() override { engine::logLine("save:::::%d", getCurrentNum()); }

    int onTheWay_ = 0;
};
