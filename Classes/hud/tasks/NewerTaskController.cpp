/*
 * Runs a chain of tasks with one current at a time, held as index, progress and extra in a single
 * shared instance. Game events enter through addProgressByType(), which compares them with the
 * goal of the current index; addProgress() then counts, reports to the server and lets isSuccess()
 * update the HUD. nextTask() moves on and takes stock of what the farm already holds. Past the
 * last row currentTask() is null, and the other methods read that as the end of the chain.
 */
#include "hud/tasks/NewerTaskController.h"

#include "component/CommonTools.h"
#include "component/PanelManager.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/shop/ShopPanel.h"
#include "hud/tasks/NewerTaskFullLayer.h"
#include "map/objects/BuildingBase.h"
#include "map/touch/DragScaleLayer.h"
#include "net/SocketSendController.h"
#include "trade/orders/DingDanPanel.h"

namespace {
using namespace taskRules;

constexpr int kChainLevel = 5;
constexpr int kGuideProgressOnceClaimed = 3;
constexpr int kGuideProgressSkipped = 99;

// Whatever is neither a decoration nor a building falls through to the crops tab.
int shopTabOf(int modelId) {
    if (ModelId::isDecoration(modelId)) return ShopTab::Decorations;
    return ModelId::isBuilding(modelId) ? ShopTab::Buildings : ShopTab::Crops;
}

void lookAt(int modelId) {
    if (Node* building = MapDataManager::getInstance()->firstBuildingOf(modelId)) {
        LayerManager::getInstance()->dragScaleLayer->registerCameraTrackingNode(building, true, nullptr, false);
    }
}

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }
}  // namespace

NewerTaskController* NewerTaskController::getInstance() {
    static NewerTaskController instance;
    return &instance;
}

void NewerTaskController::setValue(int taskIndex, int taskProgress, int extraValue) {
    index = taskIndex;
    progress = taskProgress;
    extra = extraValue;
}

// The pointer leads into the player's newerTaskList, so do not keep it while that list may change.
// An index below 0 or past the end gives null, as does an empty list.
const NewerTask* NewerTaskController::currentTask() const {
    const std::vector<NewerTask>& tasks = player().newerTaskList;
    return index >= 0 && index < std::ssize(tasks) ? &tasks[index] : nullptr;
}

bool NewerTaskController::isDone() const { return currentTask() && progress >= currentTask()->num; }

// Tells whether tasks count at present, not just whether a row is left. Above level 5 a row is
// enough. At level 5 the guide's data for this step must be 3 or more, but not 99, which marks a
// skipped guide. Failing that, and below level 5, tasks count while the guide stands on its
// NewerTask step.
bool NewerTaskController::isHaveNewerTask() {
    if (!currentTask()) return false;
    if (player().level > kChainLevel) return true;
    auto* guide = NewbieGuideController::getInstance();
    if (player().level == kChainLevel) {
        const int guided = guide->getUserData(GuideStep::NewerTask);
        if (guided >= kGuideProgressOnceClaimed && guided != kGuideProgressSkipped) return true;
    }
    return guide->isStep(GuideStep::NewerTask);
}

void NewerTaskController::setProgress() {
    // A progress that is already known, such as one given to setValue(), is kept; a new count
    // needs kUncounted first.
    if (progress != kUncounted) return;
    const Goal goal = goalOf(index);
    const auto* farm = MapDataManager::getInstance();
    switch (goal.action) {
        case BuyBuilding: progress = farm->getMapBuildingNumModelID(goal.id); break;
        case BuyAnimal: progress = farm->getAnimalBaseNum(goal.id); break;
        case GainLevel: progress = player().level; break;
        // The other actions are not counted from the farm's present state, so they start from 0
        // and grow through addProgress().
        default: progress = 0;
    }
}

void NewerTaskController::addProgressByType(int action, int id) {
    const Goal goal = goalOf(index);
    if (goal.action == action && (goal.id == kAnyId || goal.id == id)) addProgress(index);
}

void NewerTaskController::addProgress(int taskIndex) {
    // A report for a task that is not the current one is dropped, so a late event cannot advance
    // its successor.
    if (taskIndex != index || !isHaveNewerTask()) return;
    ++progress;
    // The task number sent here counts from 1: progress on index 0 is reported as task 1.
    SocketSendController::getInstance()->newerTaskProgress(index + 1, progress);
    isSuccess();
}

// Brings the HUD in line with the current task and answers nothing. It is also useful right after
// nextTask(), because a new task can be complete on arrival when the farm already has the
// buildings it asks for.
void NewerTaskController::isSuccess() {
    GameUILayer* hud = GameUILayer::current();
    if (!hud) return;
    if (!currentTask()) return hud->newerTaskButton->setVisible(false);
    if (!isDone() || !isHaveNewerTask()) return;
    auto* guide = NewbieGuideController::getInstance();
    if (guide->isStep(GuideStep::NewerTask) && index == 0) guide->newbieGUideNewerTaskComplete();
    hud->initNewerTaskBtn(true);
}

void NewerTaskController::nextTask() {
    // kUncounted has to be in place before setProgress(), which would otherwise leave the progress
    // alone.
    setValue(index + 1, kUncounted, 0);
    setProgress();
}

void NewerTaskController::allFinish() {
    GameUILayer* hud = GameUILayer::current();
    if (!hud) return;
    hud->newerTaskButton->setVisible(false);
    CommonTools::addChildByZ(hud, NewerTaskFullLayer::create());
}

// Goals with other actions have no place to go to, so nothing opens for them.
void NewerTaskController::baseStep() {
    const Goal goal = goalOf(index);
    switch (goal.action) {
        case BuyBuilding: return stepOpenShop(shopTabOf(goal.id), goal.id);
        case BuyAnimal: return stepOpenShop(ShopTab::Animals, goal.id);
        case DeliverOrder: return dingdan();
        case kOpenAdverts: return openAdvert();
        default: return;
    }
}

void NewerTaskController::stepOpenShop(int tab, int itemId) {
    if (GameUILayer* hud = GameUILayer::current()) hud->shopOpenAt(tab, itemId);
}

void NewerTaskController::dingdan() {
    lookAt(ModelId::kOrderBoard);
    if (Panel* orders = DingDanPanel::create()) orders->openPanel();
}

void NewerTaskController::openAdvert() {
    lookAt(ModelId::kAdvertBoard);
    PanelManager::getInstance()->openPanelbyEnum(PanelEnum::Adverts);
}
