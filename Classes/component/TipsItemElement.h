#pragma once

#include "Prelude.h"

struct ConfigFileModel;

/// An item with a count: a line of a recipe, or a gained item of a reward row.
class TipsItemElement : public Node {
public:
    static TipsItemElement* createTipsItemElementTipsStyle(const ConfigFileModel& row, int needed);
    /// A count of 0 shows the "new" badge.
    static TipsItemElement* createLevelUpStyle(int itemId, int count);
    bool init(int id, int amount);

    int itemId = 0;
    int count = 0;
};
