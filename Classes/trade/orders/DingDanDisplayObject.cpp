/*
 * Draws one order card with two faces, a front for a ready order and a back for a waiting slot.
 * The fixed parts are built once in init, while setDingDanData rebuilds the details and then picks
 * the face. Selection and the tick are set separately by the owner and survive a change of data.
 */
#include "trade/orders/DingDanDisplayObject.h"

#include "component/LeftCellOne.h"
#include "component/Ui.h"
#include "social/events/ActivityData.h"
#include "trade/common/TradeSupport.h"
#include "trade/orders/DingDanData.h"

namespace {
// The card's face, in the space of its body: the rewards on top, the customer under them.
constexpr Point kSelectedAt{0, 0};
constexpr Point kUnselectedAt{0, -31};
constexpr float kPictureY = -2;
constexpr int kCoinsWidth = 140;
constexpr Point kCoinsAt{0, 62};
constexpr int kExperienceWidth = 85;
constexpr Point kExperienceAt{29, 95};
constexpr int kBonusWidth = 50;
constexpr Point kBonusAt{-43, 95};
// The amount stands left of the chip's icon, which covers its right end.
constexpr float kAmountX = -15;
// The face the pictures draw: from y -40 to y 116 of the body; the card hangs from the top of it.
constexpr Size kFaceSize{150, 156};
// Halfway between the face's limits: (-40 + 116) / 2 = 38.
constexpr Point kFaceCentre{0, 38};
constexpr Point kTickAt{48, 6};
}  // namespace

bool DingDanDisplayObject::init(std::function<void(DingDanDisplayObject*)> onTap) {
    // Lowers the body by 38 + 78 = 116, so that the top edge of the face lies at this node's
    // origin.
    Node* body = ui::addNode(this, {0, -(kFaceCentre.y + kFaceSize.height / 2)});
    back_ = ui::addPicture(body, "90017.png", kFaceCentre);
    front_ = ui::addNode(body);
    card_ = ui::addPicture(front_, "90008.png", kUnselectedAt);
    details_ = ui::addNode(front_);
    tick_ = ui::addPicture(front_, "90052_2.png", kTickAt);
    setStat(false);

    // The tap area belongs to the body and not to a face, so a card can be tapped while it shows
    // its back too.
    Node* area = ui::addNode(body, kFaceCentre);
    area->setContentSize(kFaceSize);
    area->setAnchorPoint(anchor::kCenter);
    ui::onTap(area, [this, onTap = std::move(onTap)] { onTap(this); }, {.scale = 0.9f, .visual = this});
    return true;
}

void DingDanDisplayObject::setDingDanData(const DingDanData& order) {
    orderId_ = order.id;
    setName(format("order%d", order.id));
    // Empties the details alone; the card picture and the tick are their siblings and stay.
    details_->removeAllChildren();
    ui::addPicture(details_, format("dd%d.png", order.picture), {0, kPictureY});
    LeftCellOne* coins = trade::addRewardChip(details_, "2020_2.png", kCoinsWidth, kCoinsAt);
    trade::setChipAmount(coins, order.coins, ActivityType::OrderCoins);
    LeftCellOne* experience = trade::addRewardChip(details_, "90012.png", kExperienceWidth, kExperienceAt);
    trade::setChipAmount(experience, order.experience);
    for (LeftCellOne* chip : {coins, experience}) chip->valueLabel->setPositionX(kAmountX);
    if (order.bonus != 0) {
        LeftCellOne* bonus = trade::addRewardChip(details_, "90089.png", kBonusWidth, kBonusAt);
        // The chip shows an amount of 1 whatever the kind of bonus, as order.bonus holds a kind
        // and not a quantity.
        trade::setChipAmount(bonus, 1, ActivityType::OrderCoins);
        bonus->valueLabel->setPositionX(kAmountX);
    }
    resetStat(order.isWaiting());
}

void DingDanDisplayObject::setStat(bool selected) {
    card_->setPicture(selected ? "90009.png" : "90008.png");
    card_->setPosition(selected ? kSelectedAt : kUnselectedAt);
}

// Exactly one face is visible after this call.
void DingDanDisplayObject::resetStat(bool waiting) {
    back_->setVisible(waiting);
    front_->setVisible(!waiting);
}

void DingDanDisplayObject::openIsNew(DingDanData& order) {
    // Clearing the flag here makes the pop play once: a later refreshList finds it false and
    // leaves the card still.
    order.isNew = false;
    resetStat(order.isWaiting());
    runAction(act::sequence(act::scaleTo(0.1f, 0.7f), act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 0.85f),
                            act::scaleTo(0.1f, 1)));
}
