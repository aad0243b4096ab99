#pragma once

#include <array>
#include <optional>

struct BoxInfo {
    int itemId = 0;
    int itemNum = 0;
    int helpAsked = 0;
    int helperId = 0;  // who filled it; 0 while it is empty
    int headNumber = 1;

    int getExp() const;
    int getMoney() const;
};

// The fire balloon's task.
struct FireBalloonInfo {
    std::array<std::optional<BoxInfo>, 12> boxes;
    int boxCount = 0;
    int arriveTime = 0;
    int leaveTime = 0;
    int departureExp = 0;
    int departurePoints = 0;
    int bonusMoneyType = 0;
    bool taskRunning = true;
    bool arriveAtOnce = false;

    void CleanUp() { *this = {}; }
};

// A box that the player is filling on a friend's farm, kept until the server answers.
struct FriendFill {
    bool canFill = true;
    int itemId = 0;
    int count = 0;
    int points = 0;
    int coins = 0;
    int exp = 0;
};
