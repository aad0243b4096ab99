#pragma once

#include "Prelude.h"

// One of the two visitor slots. It brings its visitor onto the farm when the time has come.
class GuestData : public Object {
public:
    static constexpr int kNoTime = -1;

    static GuestData* create() { return construct<GuestData>(); }
    void daojishi();  // restarts the countdown
    void update(float seconds) override;
    void timeup();

    int guestStyle = 0;
    int arriveTime = kNoTime;
    int needItemId = 0;
    int needItemNum = 0;
    int rewardMoney = 0;
    int guestIndex = 0;  // 1 or 2
};
