// The production queue and the finished items that wait before the building.

#include "data/LayerManager.h"
#include "data/OperationValidate.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/layers/SynthesisItemViewLayer.h"
#include "map/objects/SynthetiseBuliding.h"

namespace {
constexpr char kProductionTick[] = "production";

SynthesisItemViewLayer* iconLayer() { return LayerManager::getInstance()->synthesisItemViewLayer; }
}  // namespace

const ConfigFileModel* SynthetiseBuliding::getItemModel(int itemId) { return Tools::getItem(itemId); }

void SynthetiseBuliding::setBuildingLvAndUpLvTime(int upgradeSeconds, int level) {
    upgradeSeconds_ = upgradeSeconds;
    level_ = level;
}

int SynthetiseBuliding::getSynthetiseTime() const { return queue.totalRemaining(Tools::getServerTimer(), itemSeconds); }

// The end time is stored in any case, but the tick and the production look start only if
// validataNowSceneMe agrees.
void SynthetiseBuliding::openTime(int endTime) {
    queue.endTime = endTime;
    if (OperationValidate::validataNowSceneMe()) openCretaeItemTimer();
}

void SynthetiseBuliding::openCretaeItemTimer() {
    playProductionLoop();
    schedule(kProductionTick, 1, [this] { settleQueue(); });
    // Must come last: if all items are done already, it stops the tick and puts back the idle look
    // that the two lines above have just replaced.
    settleQueue();
}

void SynthetiseBuliding::settleQueue() {
    for (int itemId : queue.settle(Tools::getServerTimer(), itemSeconds)) itemCreateEnd(itemId);
    if (!queue.items.empty()) return;
    unschedule(kProductionTick);
    recoveryNormalState();
}

// The tick goes on, and puts the idle picture back once more when the queue has run dry.
void SynthetiseBuliding::itemQuickOk() {
    recoveryNormalState();
    if (queue.items.empty()) return;
    // The next item starts now, not at the skipped item's old end, so the time saved also brings
    // the later items forward.
    itemCreateEnd(queue.finishFirst(Tools::getServerTimer(), itemSeconds));
}

// `iconIds_` and `finishedItems` grow together here and shrink together in harvestItem, so the
// same index means the same item in both.
void SynthetiseBuliding::itemCreateEnd(int itemId) {
    iconIds_.push_back(iconLayer()->addSynthesisItem(itemId, this));
    finishedItems.push_back(itemId);
    upgradeSeconds_ -= itemSeconds(itemId);
}

// These items skip the queue and go straight to the finished ones.
void SynthetiseBuliding::mineItemCreate(const std::vector<int>& itemIds) {
    for (int itemId : itemIds) itemCreateEnd(itemId);
}

Point SynthetiseBuliding::harvestItem() {
    NewbieGuideController::getInstance()->playHarvestSynItem();
    NewbieGuideController::getInstance()->playHarvestSiLiaoChangItem();
    // With nothing to take, the building's own position stands in for the icon's.
    if (finishedItems.empty()) return getPosition();
    const Point iconAt = iconLayer()->removeSynthesisItem(iconIds_.front());
    finishedItems.erase(finishedItems.begin());
    iconIds_.erase(iconIds_.begin());
    placeIcons();
    return iconAt;
}

// An icon's place follows from its index, so the rest move up after a harvest.
void SynthetiseBuliding::placeIcons() {
    int index = 0;
    for (int iconId : iconIds_) iconLayer()->upDataItemPoint(iconId, this, index++);
}

void SynthetiseBuliding::resetData() {
    // The icons go first, as their ids are the only handle on them here.
    for (int iconId : iconIds_) iconLayer()->removeSynthesisItem(iconId);
    iconIds_.clear();
    finishedItems.clear();
    queue = {};
}
