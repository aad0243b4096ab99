#pragma once

#include <functional>

#include "data/GameIds.h"

// Formulas that the game and the server must agree on. Nothing here knows the engine or a singleton.
namespace rules {

// Diamonds to skip `seconds` of something whose whole `minutes` cost `fullPrice`. 0 for a duration of 0.
int speedUpPrice(int seconds, int fullPrice, int minutes);
// The same for a wait that has no table row: 5 diamonds for two hours.
int waitSpeedUpPrice(int seconds);

struct LevelProgress {
    int level = 1;
    int exp = 0;  // within the level
};
// `levelExp` gives what a level needs; 0 for an unknown level, which is never passed.
LevelProgress addExperience(LevelProgress from, int gain, const std::function<int(int level)>& levelExp);

int moneyTypeOfItem(int itemId);

// The ores that one blast of a mine tool brings out; 0 for any other item.
int oresPerBlast(int toolItemId);

// How many of each expansion tool an area takes; 0 outside 1 to 19.
int expansionToolCount(int area);
bool canOpenArea(int area, const std::function<bool(int area)>& isOpen);

}  // namespace rules
