#include "map/shop/DisplayQuanContrain.h"

#include "data/ConfigFileModel.h"
#include "data/GameIds.h"
#include "map/shop/ItemObject.h"
#include "map/shop/MoneyDisplay.h"

void DisplayQuanContrain::setType(const ConfigFileModel& row, int priceOverride) {
    removeAllChildren();
    const bool decoration = ModelId::isDecoration(row.id);
    if (decoration) add(MoneyDisplay::create(), {23, 8})->setType(MoneyDisplay::kScore, row.score);
    if (const auto& price = row.prices[0]; MoneyDisplay::isCoinsOrDiamonds(price.type)) {
        add(MoneyDisplay::create(), {23, decoration ? 42 : 8})
            ->setType(price.type, priceOverride == ItemObject::kTablePrice ? price.amount : priceOverride);
        return;
    }
    int shown = 0;
    for (const auto& price : row.prices) {
        if (price.amount == 0) continue;
        const Point at{shown % 2 == 0 ? 100 : 23, 35 * (shown / 2) + (decoration ? 42 : 8)};
        add(MoneyDisplay::create(), at)->setType(price.type, price.amount);
        ++shown;
    }
}
