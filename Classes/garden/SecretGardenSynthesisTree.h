#pragma once

#include "map/objects/BuildingBase.h"
#include "map/objects/ProductionQueue.h"

// A tree that turns flowers into products; butterflies circle it while it works. Its model id is its unique id.
class SecretGardenSynthesisTree : public BuildingBase {
public:
    ~SecretGardenSynthesisTree() override;
    void initGardenBuilding(int modelId, int slots, int endTime, const std::vector<int>& items);
    bool init() override;

    // Starts on the queue, whose first product is due at `endTime`.
    void openTime(int endTime);
    void addCreateItemModelID(int itemId) { queue.items.push_back(itemId); }
    void itemQuickOk();
    // Takes the oldest finished product away and answers where its icon stood.
    Point harvestItem();
    // Takes the finished products' icons off the map, as when the tree is replaced.
    void removeIcons();

    int getBuildingModel() const { return getModelId(); }
    int getBuildingOpenBoxNum() const { return openBoxNum; }
    int getIdleBoxNum() const { return openBoxNum - static_cast<int>(queue.items.size()); }
    Rect getBuildingRect() const override { return {{}, getContentSize()}; }

    ProductionQueue queue;
    int openBoxNum = 2;
    std::vector<int> finishedItems;

private:
    void initSkin() override;
    void openCretaeItemTimer();
    void updataTime();
    void itemCreateEnd(int itemId);
    void delayCreateButterfly();
    void recoveryNormalState();

    std::vector<int> iconIds_;  // of the finished items
    MovieClip* clip_ = nullptr;
    Ref<Node> butterflies_;
};
