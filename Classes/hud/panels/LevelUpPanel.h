#pragma once

#include <vector>

#include "component/Panel.h"
#include "trade/storage/Item.h"

// Celebrates a new level: books and shows its rewards, and starts the level's guide chapter when it closes.
// Levels gained while it is open bring their rewards too, without a panel of their own.
class LevelUpPanel : public Panel {
public:
    static LevelUpPanel* create() { return make<LevelUpPanel>(); }
    static bool isShowing();
    // What a level brings, in the order shown: gifts and buildings before the mere announcements.
    static std::vector<Item> rewardsOf(int level);

    ~LevelUpPanel() override;
    bool init();
    void closePanel() override;
    void returnBtnHandler() { closePanel(); }  // the confirm button
    int shownLevel() const { return level_; }

private:
    static void finishLevel(int level);
    static Node* addOne(const Item& reward);

    int level_ = 0;        // the level it shows
    int bookedLevel_ = 0;  // the last level whose rewards are booked
    bool finished_ = false;
    Weak<Node> hud_;
};
