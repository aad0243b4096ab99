#pragma once

#include "component/Panel.h"

class Button1;
class CountdownLabel;

// Counts down to the next fire balloon, shows what it will ask for, and calls it at once for diamonds.
class WaitFireBalloonPanel : public Panel {
public:
    static WaitFireBalloonPanel* create() { return make<WaitFireBalloonPanel>(); }
    bool init();

    void ArriveAtOnce();

private:
    void addNextCargo();
    void addArriveButton();
    void scheduleArrive();

    CountdownLabel* countdown_ = nullptr;
    Button1* arriveButton_ = nullptr;
};
