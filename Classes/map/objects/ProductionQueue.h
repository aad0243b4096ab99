#pragma once

#include <functional>
#include <vector>

// The items that a building makes one after another. Times are server seconds.
struct ProductionQueue {
    using DurationOf = std::function<int(int itemId)>;

    std::vector<int> items;  // the first is in production
    int endTime = 0;         // of the first

    // Drops the items that are done by `now` and returns them, oldest first.
    std::vector<int> settle(int now, const DurationOf& durationOf);
    // Drops the first item and starts the next one at `now`. Returns the item, or 0 for an empty queue.
    int finishFirst(int now, const DurationOf& durationOf);
    // Until the last item is done.
    int totalRemaining(int now, const DurationOf& durationOf) const;
};

// The seconds that one of this item takes to make or grow; 0 for an unknown item.
int itemSeconds(int itemId);
