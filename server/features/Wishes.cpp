/*
 * Picks the goods and amounts that customers ask for, from the seeds and products of the player's
 * level or from the largest stock.
 */
#include "server/features/Wishes.h"

#include <algorithm>

namespace server {
namespace {
constexpr int kWheat = 1001;

// Ores and honey need buildings that a player of their level may not have put up.
std::vector<int> wantedItems(const Context& c) {
    std::vector<int> items = c.tables.itemsUpTo(c.farm.level, ItemType::kSeed, ItemType::kProduct);
    std::erase_if(items, [&](int item) {
        // Sources below kMine stay, even if they are buildings.
        return c.tables.item(item)->num("iSource") >= ModelId::kMine &&
               ModelId::isBuilding(c.tables.item(item)->num("iSource"));
    });
    return items;
}
}  // namespace

int coinValue(const Context& c, int item) { return c.tables.item(item) ? c.tables.item(item)->num("iCoin") : 0; }

std::vector<Goods> randomWishes(Context& c, int kinds) {
    std::vector<int> items = wantedItems(c);
    std::vector<Goods> wishes;
    for (; kinds > 0 && !items.empty(); --kinds) {
        const int item = c.world.pick(items);
        // Removing the item keeps the wishes different; when the items run out, fewer are
        // returned.
        std::erase(items, item);
        // At level 10 a value of 4 gives 32 / 4 = 8, so 4 to 8 are wished. Values below 3 count as
        // 3, which also avoids dividing by zero.
        const int most = std::clamp((12 + 2 * c.farm.level) / std::max(coinValue(c, item), 3), 1, 9);
        wishes.push_back({item, c.world.random((most + 1) / 2, most)});
    }
    return wishes;
}

Goods wishFromStock(Context& c) {
    int best = kWheat;
    for (int item : wantedItems(c)) {
        if (c.count(item) > c.count(best)) best = item;
    }
    // A stock of 3 or more asks for 2, a smaller one for 1, even when it is empty.
    return {best, std::clamp(c.count(best) - 1, 1, 2)};
}

}  // namespace server
