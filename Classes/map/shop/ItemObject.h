#pragma once

#include <vector>

struct ConfigFileModel;

// One line of the build shop.
struct ItemObject {
    static constexpr int kTablePrice = -1;

    // The lines of a tab, in display order, for the player as the farm stands now.
    static std::vector<ItemObject> linesOfTab(int tab);

    int limit = 0;                         // the most that the player may own now; 0 for no limit
    const ConfigFileModel* row = nullptr;  // the tier that the line shows; the tables live as long as the process
    bool draggable = true;
    int tab = 0;
    int owned = 0;
    int priceOverride = kTablePrice;
    bool lockedTip = false;  // an animal whose houses are full
};
