#pragma once

#include "Prelude.h"
#include "trade/storage/Item.h"

// One item of the put-on-sale list. A touch that ends on it raises "CLICK_MARKET" with its Item.
class MarketStorCell : public Node {
public:
    static MarketStorCell* create(Item stock) { return make<MarketStorCell>(stock); }
    bool init(Item stock);

private:
    bool isHit(const Touch& touch) const;
    void onTouchEnded(const Touch& touch);

    Item stock_;
};
