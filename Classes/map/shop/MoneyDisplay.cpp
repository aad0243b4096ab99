/*
 * Shows one amount beside its icon on a plate that suits the kind of money. init() builds the
 * parts, and setType() can then be called repeatedly to change them.
 */
#include "map/shop/MoneyDisplay.h"

#include "component/Ui.h"
#include "data/GameIds.h"

namespace {
// The label is anchored at its right, so these are the x positions where the digits end and longer
// numbers grow leftwards.
constexpr float kWideLabelEnd = 127;
constexpr float kNarrowLabelEnd = 55;
}  // namespace

bool MoneyDisplay::isCoinsOrDiamonds(int moneyType) {
    return moneyType == MoneyType::kCoins || moneyType == MoneyType::kDiamonds;
}

bool MoneyDisplay::init() {
    background_ = add(Sprite::create(), {5, 0});
    background_->setAnchorPoint(anchor::kLeft);
    icon_ = add(Sprite::create());
    label_ = add(CommonTools::addLabel3("0", 20, kBoldFont, colors::kWhite));
    label_->setAlignment(Align::Right);
    label_->setAnchorPoint(anchor::kRight);
    return true;
}

void MoneyDisplay::setType(int moneyType, int amount) {
    icon_->setPicture(CommonTools::getMoneyString(moneyType));
    if (isCoinsOrDiamonds(moneyType) || moneyType == kScore) {
        background_->setPicture("90028_1.png");
        label_->setPositionX(kWideLabelEnd);
    } else if (moneyType >= 3 && moneyType <= 7) {
        background_->setPicture("90028.png");
        label_->setPositionX(kNarrowLabelEnd);
    }
    label_->setString(format("%d", amount));
}
