#pragma once

#include <array>
#include <string>
#include <vector>

/// One line of a ranking (paihang).
struct PaiHangData {
    int place = 0;
    std::string name;
    int level = 0;
    int points = 0;
    int playerId = 0;
};

/// Coins, fire balloon and decoration, in this order. Each list begins with the player's own line.
using RankingLists = std::array<std::vector<PaiHangData>, 3>;
