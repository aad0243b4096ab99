#pragma once

#include "Prelude.h"

// An amount on a plate, with the icon of what it counts at the plate's right end.
class RewardRow : public Node {
public:
    static RewardRow* create(std::string_view iconName, float width) { return make<RewardRow>(iconName, width); }
    bool init(std::string_view iconName, float width);

    void setAmount(int amount);
    // Shows the amount multiplied, and in purple, while an event of this type runs.
    void setAmount(int amount, int activityType);
    void setIcon(std::string_view iconName);
    void setIconScale(float scale);
    // Moves the amount to start at this x of the plate, in place of its middle.
    void setLabelX(float x);

private:
    Label* label_ = nullptr;
    Sprite* icon_ = nullptr;
};
