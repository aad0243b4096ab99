#pragma once

#include <utility>

#include "Prelude.h"

struct FriendData;

// A signpost under the market that leads to a friend's market.
class MarketFriend : public Node {
public:
    enum class Side { Left = 1, Right = 2 };

    static MarketFriend* create() { return make<MarketFriend>(); }
    // Which two of the friends (highest level first) the signposts show: those around the friend who is being
    // visited, or else the first whose level the player has reached and the next.
    static std::pair<int, int> choose(const std::vector<FriendData>& friends, int playerLevel, int visitedId);

    void setAll(const FriendData& data, Side side);
    void onClick();

private:
    int friendId_ = 0;
};
