/*
 * Ties the queue strip to one production building: it shows the building's queue and passes
 * orders, speed-ups and slot purchases on to OperateDataController. The strip counts down its own
 * copy of the queue, so the actions go through building_, and each first checks that it is still
 * there.
 */
#include "map/menu/ItemCreateList.h"

#include "analytics/Analytics.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/actions/OperateDataController.h"
#include "map/objects/SynthetiseBuliding.h"

namespace {
constexpr int kSmallWorkshopSlots = 3;
}  // namespace

bool ItemCreateList::init(SynthetiseBuliding* building) {
    initCreateList(building);
    return true;
}

void ItemCreateList::initCreateList(SynthetiseBuliding* building) {
    building_ = building;
    const bool small = building->getModelId() == SynthetiseBuliding::kSmallWorkshop;
    showQueue(building->queue, building->openBoxNum, small ? kSmallWorkshopSlots : kMaxSlots);
}

bool ItemCreateList::synthetiseItem() {
    if (!building_) return false;
    // The building's own queue is settled first, so the order is not placed on top of items that
    // are already done.
    building_->settleQueue();
    return OperateDataController::getInstance()->operateUseSynthetiseHandl(building_, tempItemId());
}

void ItemCreateList::selectQuickButton(int price) {
    if (!building_ || !Tools::detecionDiamonds(price)) return;
    // The id is copied before the two calls, so the second does not need the building.
    const int onlyId = building_->getOnlyId();
    OperateDataController::getInstance()->operateQuickCreateItem(onlyId, SpeedUpKind::kBuilding);
    OperateDataController::getInstance()->gameQuick(SpeedUpKind::kBuilding, onlyId, price);
}

void ItemCreateList::selectAddBoxButton(int price) {
    if (!NewbieGuideController::getInstance()->newbieGUideLegalOperation(GuideOperationCode::AddQueueSlot)) return;
    if (!building_ || !Tools::detecionDiamonds(price)) return;
    // Reported under the number of the slot being bought: with 3 slots the id ends in 4.
    analytics::onPurchase(format("%d:%d", building_->getModelId(), slotCount() + 1), 1, price);
    const int onlyId = building_->getOnlyId();
    OperateDataController::getInstance()->operateIncreaseBuildingCreateBox(onlyId);
    OperateDataController::getInstance()->systhesisBuildingAddBox(onlyId);
}

void ItemCreateList::quickButtonShown(Node* button) {
    NewbieGuideController* guide = NewbieGuideController::getInstance();
    if (guide->isStep(GuideStep::BuyBreadHouse)) {
        Tools::nodeTwinkleEffect(button);
        guide->playStartKaoMianBao();
    } else if (guide->isStep(GuideStep::FeedMill)) {
        Tools::nodeTwinkleEffect(button);
        guide->playStartJiLiang();
    }
}
