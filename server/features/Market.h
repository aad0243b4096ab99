#pragma once

#include "server/core/Context.h"

namespace server {

/// One counter of a roadside market; empty while its item is 0.
struct Counter {
    Goods goods;
    int price = 0;  // coins for the whole count
    int since = 0;  // when it was filled, or sold
    int advertEnd = 0;
    int buyer = 0;

    bool isEmpty() const { return goods.item == 0; }
    bool isOnSale() const { return !isEmpty() && buyer == 0; }
    void fields(Archive& a) {
        a("goods", goods)("price", price)("since", since)("advertEnd", advertEnd)("buyer", buyer);
    }
};

struct Market {
    static constexpr char kName[] = "market";
    std::vector<Counter> counters;
    int countersBought = 0;

    void fields(Archive& a) { a("counters", counters)("bought", countersBought); }
};

/// A farm's market as it stands now: with all the counters it has earned, and a neighbour's restocked.
Market& marketOf(World& world, Farm& farm);

}  // namespace server
