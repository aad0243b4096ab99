#pragma once

#include "Prelude.h"
#include "map/actions/FarmCodes.h"
#include "map/objects/ProductionQueue.h"

// Drops the finished first item and those that the time past its end covered; the next item then starts in full
// from `now`. Returns the dropped items, oldest first.
std::vector<int> restartAfterDone(ProductionQueue& queue, int now, const ProductionQueue::DurationOf& durationOf);

// The look of a production queue beside its menu: the item in work with its countdown and speed-up button,
// the waiting items, the idle slots and the button that buys one more.
class QueueStrip : public Node {
public:
    static constexpr int kMaxSlots = kMostQueueSlots;

    void setItemCreateListPoint(Point point);
    bool touchThis(const Touch& touch) const;
    // Shows the recipe being dragged on the first free slot.
    void addTempItem(int itemId);
    void removeTempItem();
    bool hasTempItem() const { return tempIcon_ != nullptr; }
    // What the strip covers, in its own space.
    Rect extent() const;

protected:
    void showQueue(ProductionQueue queue, int slots, int maxSlots);
    void initItemCreateList();
    int tempItemId() const { return tempItemId_; }
    int slotCount() const { return slotCount_; }
    int firstItemId() const { return queue_.items.empty() ? 0 : queue_.items.front(); }

    virtual void selectQuickButton(int price) = 0;
    virtual void selectAddBoxButton(int price) = 0;
    virtual void quickButtonShown(Node* /*button*/) {}

private:
    void addSlots();
    void addQueuedItems();
    void addCountdown();
    void showRemaining();
    void tick();
    Point slotPoint(int index) const;
    Point itemPoint(int index) const;

    ProductionQueue queue_;  // a copy, which the strip counts down by itself
    int slotCount_ = 0;
    int maxSlots_ = 0;
    int tempItemId_ = 0;
    int quickPrice_ = 0;
    Size slotSize_;
    std::vector<Sprite*> slots_;
    Ref<Node> tempIcon_;
    Weak<Node> firstIcon_;
    Weak<Label> firstIdleLabel_;
    Weak<Label> timeLabel_;
    Weak<Label> quickPriceLabel_;
    Weak<ProgressTimer> ring_;
};
