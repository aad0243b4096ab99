/*
 * Draws the small plates of a shop row: the owned count, single amounts, and the whole price.
 * DisplayQuanContrain builds its price out of MoneyDisplay nodes and rebuilds them on each call,
 * so it keeps nothing from the row shown before.
 */
#include "map/shop/ShopDisplays.h"

#include "component/Ui.h"
#include "data/ConfigFileModel.h"
#include "data/GameIds.h"
#include "map/shop/ItemObject.h"

namespace {
constexpr Size kIconSize{36, 36};
constexpr float kWideLabelEnd = 127;
constexpr float kNarrowLabelEnd = 55;

bool isCoinsOrDiamonds(int moneyType) { return moneyType == MoneyType::kCoins || moneyType == MoneyType::kDiamonds; }
}  // namespace

bool NumDisplay::init() {
    ui::addPicture(this, "90029.png");
    label = ui::addLabel(this, "0", {}, ui::bold(20));
    return true;
}

bool MoneyDisplay::init() {
    background_ = add(Sprite::create(), {5, 0});
    background_->setAnchorPoint(anchor::kLeft);
    icon_ = add(Sprite::create());
    label_ = ui::addLabel(this, "0", {}, ui::bold(20, anchor::kRight));
    return true;
}

void MoneyDisplay::setType(int moneyType, int amount) {
    icon_->setPicture(CommonTools::getMoneyString(moneyType));
    // Undoes the scale of the previous icon, so that the fit below starts from the new picture's
    // own size.
    icon_->setScale(1);
    CommonTools::setSpriteMinSize(icon_, kIconSize);
    const bool wide = isCoinsOrDiamonds(moneyType) || moneyType == kScore;
    background_->setPicture(wide ? "90028_1.png" : "90028.png");
    label_->setPositionX(wide ? kWideLabelEnd : kNarrowLabelEnd);
    label_->setString(std::to_string(amount));
}

void DisplayQuanContrain::setType(const ConfigFileModel& row, int priceOverride) {
    // The number of plates varies from row to row, so the old ones are removed rather than reused.
    removeAllChildren();
    const bool decoration = ModelId::isDecoration(row.id);
    if (decoration) add(MoneyDisplay::create(), {23, 8})->setType(MoneyDisplay::kScore, row.score);
    // Coins or diamonds in the first slot are the whole price: the other slots are ignored, and
    // only this branch honours the override.
    if (const auto& price = row.prices[0]; isCoinsOrDiamonds(price.type)) {
        add(MoneyDisplay::create(), {23, decoration ? 42 : 8})
            ->setType(price.type, priceOverride == ItemObject::kTablePrice ? price.amount : priceOverride);
        return;
    }
    int shown = 0;
    for (const auto& price : row.prices) {
        if (price.amount == 0) continue;
        // Plates fill from the right in pairs, with each pair 35 above the last. For a decoration
        // the four places are (100, 42), (23, 42), (100, 77) and (23, 77), which keeps clear of
        // the score at y 8. Empty slots leave no gap because only shown plates are counted.
        const Point at{shown % 2 == 0 ? 100 : 23, 35 * (shown / 2) + (decoration ? 42 : 8)};
        add(MoneyDisplay::create(), at)->setType(price.type, price.amount);
        ++shown;
    }
}
