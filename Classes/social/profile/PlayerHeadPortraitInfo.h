#pragma once

#include <string>

/// A player's card: the player's own, or that of the owner of the farm on screen.
struct PlayerHeadPortraitInfo {
    std::string signature;
    int opaque = 0;  // the server's; goes back unchanged
    int head = 0;    // 1 to 10
    std::string name;
    int sex = 0;
    int month = 10;
    int day = 10;
    int age = 10;
    int star = 10;
    int blood = 1;

    // Statistics that the server keeps
    int money = 9999;
    int decoration = 9999;
    int orders = 9999;
    int guests = 9999;
    int shop = 9999;

    bool operator==(const PlayerHeadPortraitInfo&) const = default;
};
