/*
 * Lays out a row's price on five displays made once and reused, hiding them all before showing
 * those needed.
 */
#include "map/shop/DisplayQuanContrain.h"

#include "data/ConfigFileModel.h"
#include "data/GameIds.h"
#include "map/shop/ItemObject.h"
#include "map/shop/MoneyDisplay.h"

bool DisplayQuanContrain::init() {
    for (auto*& display : displays_) display = add(MoneyDisplay::create());
    return true;
}

void DisplayQuanContrain::setType(const ConfigFileModel& row, int priceOverride) {
    for (auto* display : displays_) display->setVisible(false);
    const bool decoration = ModelId::isDecoration(row.id);
    // The last display is kept for the score, leaving 0 to 3 for prices.
    if (decoration) show(4, MoneyDisplay::kScore, row.score, {23, 8});
    // Coins or diamonds in the first price stand alone, and only they heed the override.
    if (const auto& first = row.prices[0]; MoneyDisplay::isCoinsOrDiamonds(first.type)) {
        show(0, first.type, priceOverride == ItemObject::kTablePrice ? first.amount : priceOverride,
             {23, decoration ? 38.f : 8.f});
        return;
    }
    int shown = 0;
    for (const auto& price : row.prices) {
        if (price.amount == 0) continue;
        // Two to a line from the right: the third gem has index 2, so it stands at x 100, y 35, or
        // 92 and 75 for a decoration.
        const bool even = shown % 2 == 0;
        const float x = decoration ? (even ? 92 : 12) : (even ? 100 : 10);
        show(shown, price.type, price.amount, {x, 35.f * static_cast<float>(shown / 2) + (decoration ? 40 : 0)});
        ++shown;
    }
}

void DisplayQuanContrain::show(int index, int moneyType, int amount, Point at) {
    MoneyDisplay* display = displays_[index];
    display->setType(moneyType, amount);
    display->setPosition(at);
    display->setVisible(true);
}
