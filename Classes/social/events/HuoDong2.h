#pragma once

#include "Prelude.h"

/// The second tab of the events window: what all players have counted together.
class HuoDong2 : public Node {
public:
    static HuoDong2* create() { return make<HuoDong2>(); }
    bool init();

private:
    void addCounter();
    void addProgress();
    void addRewardsHint();
    void setNowNumber();

    std::array<Label*, 10> digits_{};  // from the units up
};
