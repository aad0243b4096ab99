/*
 * Shows one stock item and reports a tap on it through an event. The touch is tested both where it
 * begins and where it ends, so a finger that slides away picks nothing.
 */
#include "trade/market/MarketStorCell.h"

#include "data/GameEvents.h"
#include "trade/common/TradeSupport.h"

namespace {
constexpr Size kTouchSize{110, 110};
// The stock on a badge at the lower right of the picture.
constexpr Point kStockAt{100, 20};
constexpr float kStockWidth = 64;
constexpr float kStockSize = 24;
}  // namespace

bool MarketStorCell::init(Item stock) {
    stock_ = stock;
    setName(format("stock%d", stock.id));
    setContentSize(kTouchSize);
    setAnchorPoint(anchor::kCenter);
    ui::addItemPicture(this, stock.id, kTouchSize.center(), 1);
    trade::addBadge(this, std::to_string(stock.count), kStockAt, kStockWidth, "90014_30.png", kStockSize);
    TouchListener* listener = addTouchListener();
    listener->began = [this](const Touch& touch) { return isHit(touch); };
    listener->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    return true;
}

bool MarketStorCell::isHit(const Touch& touch) const {
    // The clip test refuses touches on a part of the cell that is scrolled out of the table's
    // window.
    return isShown() && containsWorldPoint(touch.location) && !isClippedAt(touch.location);
}

void MarketStorCell::onTouchEnded(const Touch& touch) {
    if (!isHit(touch)) return;
    runAction(ui::bounce());
    customEvents().dispatch(events::kClickMarket, stock_);
}
