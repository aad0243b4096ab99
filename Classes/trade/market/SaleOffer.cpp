/*
 * Keeps count and price in step: a change of count moves the price by one item's value, and
 * changePrice then holds it within its limits.
 */
#include "trade/market/SaleOffer.h"

#include <algorithm>

#include "trade/market/MarketRules.h"

// With a stock of 7 worth 10 each, the count starts at 3 and the price at 30; a stock of 1 halves
// to 0 and is raised to 1. The price reads count_, so count_ must stay declared before price_.
SaleOffer::SaleOffer(int stock, int coinValue)
    : coinValue_(coinValue),
      countCeiling_(std::min(stock, marketRules::kMaxSaleCount)),
      count_(std::clamp(stock / 2, 1, marketRules::kMaxSaleCount)),
      price_(count_ * coinValue) {}

int SaleOffer::priceCeiling() const { return marketRules::priceCeiling(count_, coinValue_); }

void SaleOffer::AddSaleNum() {
    if (!canAdd()) return;
    ++count_;
    // The count has already changed here, so the price is held to the ceiling of the new count.
    changePrice(coinValue_);
}

void SaleOffer::DelSaleNum() {
    if (!canRemove()) return;
    --count_;
    changePrice(-coinValue_);
}

void SaleOffer::changePrice(int coins) { price_ = std::min(std::max(price_ + coins, 1), priceCeiling()); }
