#pragma once

#include "Prelude.h"

// One item that an order asks for.
struct RightCellData {
    int itemId = 0;
    int count = 0;
};

// One delivery order (dingdan). It owns the timer that asks for a new order when its wait is over, so it is a counted
// object: the player's state holds it in a Ref, and everyone else keeps its id.
class DingDanData : public Object {
public:
    static constexpr int kNotSet = -1;

    static DingDanData* create() { return construct<DingDanData>(); }

    // Server seconds: 0 while the order is ready, else the end of the slot's wait.
    int getResetTime() const { return resetTime_; }
    void setResetTime(int serverTime);
    bool isWaiting() const { return resetTime_ > 0; }

    int id = 0;
    int coins = 0;
    int experience = 0;
    int bonus = 0;       // the gem kind that comes on top, 1 to 4; 0 for none
    int picture = 0;     // the customer
    bool isNew = false;  // replaced by the server, and its card has not popped yet
    std::vector<RightCellData> items;

private:
    void timeFun();
    void timeOver();

    int resetTime_ = kNotSet;
};
