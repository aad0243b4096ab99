/*
 * Builds a plate with a number and an icon, whose amount, colour and picture can be changed
 * afterwards without rebuilding the row.
 */
#include "trade/common/RewardRow.h"

#include "trade/common/TradeSupport.h"

namespace {
constexpr float kHeight = 32;
constexpr float kIconSize = 38;
}  // namespace

bool RewardRow::init(std::string_view iconName, float width) {
    ui::addSlice(this, "ui_hd_2074.png", {width, kHeight});
    // For a width of 140 the amount is centred at x -15 with at most 102 for its letters, and the
    // icon stands at x 55.
    label_ = ui::addLabel(this, "", {-kIconSize / 2 + 4, 0},
                          {.size = 22, .color = trade::kFigure, .font = kBoldFont, .maxWidth = width - kIconSize});
    icon_ = add(Sprite::create(), {width / 2 - kIconSize / 2 + 4, 0});
    setIcon(iconName);
    return true;
}

void RewardRow::setAmount(int amount) { label_->setString(std::to_string(amount)); }

void RewardRow::setAmount(int amount, int activityType) {
    setAmount(trade::withEvent(activityType, amount));
    // Set on each call, so a purple amount turns dark again once the event is over.
    label_->setTextColor(CommonTools::inActivity(activityType) ? trade::kEventPurple : trade::kFigure);
}

void RewardRow::setIconScale(float scale) { icon_->setScale(scale); }

void RewardRow::setLabelX(float x) {
    label_->setAnchorPoint(anchor::kLeft);
    label_->setPositionX(x);
}

void RewardRow::setIcon(std::string_view iconName) {
    icon_->setPicture(iconName);
    // Drops the scale of the previous picture before the new one is measured, so setIconScale has
    // to come after setIcon.
    icon_->setScale(1);
    CommonTools::setSpriteMinSize(icon_, {kIconSize, kIconSize});
}
