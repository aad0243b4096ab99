#pragma once

#include "server/core/Context.h"

// What customers ask for.
namespace server {

/// Up to `kinds` different goods that can be had at the player's level, more of the cheap ones.
std::vector<Goods> randomWishes(Context& c, int kinds);
/// A little of what the player has most of, so that the guide's customers can be served.
Goods wishFromStock(Context& c);
/// The base price of one item in coins.
int coinValue(const Context& c, int item);

}  // namespace server
