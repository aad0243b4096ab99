#include "trade/orders/DingDanDisplayObject.h"

#include "component/Ui.h"
#include "social/events/ActivityData.h"
#include "trade/common/RewardRow.h"
#include "trade/orders/DingDanData.h"

namespace {
constexpr float kCoinsWidth = 140;
constexpr float kCoinsY = -16;
constexpr float kExperienceWidth = 85;
constexpr float kExperienceX = 29;
constexpr float kBonusWidth = 50;
constexpr float kBonusX = -43;
constexpr float kLowerRowY = -50;
}  // namespace

bool DingDanDisplayObject::init(std::function<void(DingDanDisplayObject*)> onTap) {
    // The card hangs from its top middle.
    Node* body = ui::addNode(this, {0, -picture("90008.png").size.height / 2});
    glow_ = ui::addPicture(body, "90009.png");
    back_ = ui::addPicture(body, "90017.png");
    front_ = ui::addNode(body);
    ui::addPicture(front_, "90008.png");
    details_ = ui::addNode(front_);
    tick_ = ui::addPicture(front_, "90052_2.png", {46, 44});
    setStat(false);

    Node* area = ui::addNode(body);
    area->setContentSize(back_->getContentSize());
    area->setAnchorPoint(anchor::kCenter);
    ui::onTap(area, [this, onTap = std::move(onTap)] { onTap(this); }, {.scale = 0.95f, .visual = this});
    return true;
}

void DingDanDisplayObject::setDingDanData(const DingDanData& order) {
    orderId_ = order.id;
    setName(format("order%d", order.id));
    details_->removeAllChildren();
    ui::addPicture(details_, format("dd%d.png", order.picture), {0, 34});
    details_->add(RewardRow::create("2020_2.png", kCoinsWidth), {0, kCoinsY})
        ->setAmount(order.coins, ActivityType::OrderCoins);
    details_->add(RewardRow::create("90012.png", kExperienceWidth), {kExperienceX, kLowerRowY})
        ->setAmount(order.experience);
    if (order.bonus != 0) {
        details_->add(RewardRow::create("90089.png", kBonusWidth), {kBonusX, kLowerRowY})
            ->setAmount(1, ActivityType::OrderCoins);
    }
    resetStat(order.isWaiting());
}

void DingDanDisplayObject::setStat(bool selected) { glow_->setVisible(selected); }

void DingDanDisplayObject::resetStat(bool waiting) {
    back_->setVisible(waiting);
    front_->setVisible(!waiting);
}

void DingDanDisplayObject::openIsNew(DingDanData& order) {
    order.isNew = false;
    resetStat(order.isWaiting());
    runAction(act::sequence(act::scaleTo(0.1f, 0.7f), act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 0.85f),
                            act::scaleTo(0.1f, 1)));
}
