#pragma once

#include "Prelude.h"

class MovieClip;
struct PlayerRewardBoxData;

// A treasure box that turns up on a free cell of the farm.
class RewardBox : public Node {
public:
    static RewardBox* createRewardBox(const PlayerRewardBoxData& slot) { return make<RewardBox>(slot); }
    bool init(const PlayerRewardBoxData& slot);

    bool touchRewardBox(const Touch& touch) const;
    void rewardBoxDisappear();

    int row = 0;
    int column = 0;

private:
    MovieClip* clip_ = nullptr;
    bool leaving_ = false;
};
