#include "map/shop/MoneyDisplay.h"

#include "component/Ui.h"
#include "data/GameIds.h"

namespace {
constexpr Size kIconSize{36, 36};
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
    label_ = ui::addLabel(this, "0", {}, ui::bold(20, anchor::kRight));
    return true;
}

void MoneyDisplay::setType(int moneyType, int amount) {
    icon_->setPicture(CommonTools::getMoneyString(moneyType));
    icon_->setScale(1);
    CommonTools::setSpriteMinSize(icon_, kIconSize);
    const bool wide = isCoinsOrDiamonds(moneyType) || moneyType == kScore;
    background_->setPicture(wide ? "90028_1.png" : "90028.png");
    label_->setPositionX(wide ? kWideLabelEnd : kNarrowLabelEnd);
    label_->setString(std::to_string(amount));
}
