/*
 * Keeps an end time for the first item only; each later item gets one when it moves up.
 */
#include "map/objects/ProductionQueue.h"

#include "data/ConfigFileModel.h"
#include "data/Tools.h"

std::vector<int> ProductionQueue::settle(int now, const DurationOf& durationOf) {
    // The next item starts at the old end time, so a late call loses nothing: with an end at 100
    // and 60-second items, a call at 170 finishes two and leaves 220.
    std::vector<int> finished;
    while (!items.empty() && endTime <= now) finished.push_back(finishFirst(endTime, durationOf));
    return finished;
}

int ProductionQueue::finishFirst(int now, const DurationOf& durationOf) {
    if (items.empty()) return 0;
    const int item = items.front();
    items.erase(items.begin());
    endTime = items.empty() ? 0 : now + durationOf(items.front());
    return item;
}

int ProductionQueue::totalRemaining(int now, const DurationOf& durationOf) const {
    if (items.empty()) return 0;
    int seconds = endTime - now;
    for (size_t i = 1; i < items.size(); ++i) seconds += durationOf(items[i]);
    return seconds;
}

int itemSeconds(int itemId) {
    const ConfigFileModel* item = Tools::getItem(itemId);
    return item ? item->duration * 60 : 0;
}
