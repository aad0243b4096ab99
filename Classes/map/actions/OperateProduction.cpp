// Ordering, collecting, extra slots and speed-ups.

#include "analytics/Analytics.h"
#include "garden/GardenDataManager.h"
#include "garden/SecretGardenLand.h"
#include "garden/SecretGardenSynthesisTree.h"
#include "map/actions/ActionHabits.h"
#include "map/actions/OperateDataController.h"
#include "map/animals/AnimalHouse.h"
#include "map/objects/FruitTree.h"
#include "map/objects/Land.h"
#include "map/objects/SynthetiseBuliding.h"
#include "social/dialogs/LastItemPanel.h"

using namespace farm_action;

namespace {
// Runs the production queues of workshops and of the secret garden's trees, from the order to the
// collected product. An order passes the slot check and the stock check, pays its ingredients,
// tells the server and then joins the queue through synthesisItem or gardenSynthesisItem. Missing
// goods end the order early and hand it to offerMissing. The field waitMenuOnlyId links a request
// with the menu that should reopen once the queue has changed, so it is set before the queue
// function runs and cleared when the menu is shown.
constexpr int kFirstFeed = 1029;
constexpr int kLastFeed = 1033;
constexpr int kFeedPerBatch = 3;
constexpr int kCountedCake = 1070;

// Both ends of the range count: 1029 and 1033 each give 3 pieces, 1034 gives 1. The storage check
// and the gain must both use this number.
int batchOf(int itemId) { return itemId >= kFirstFeed && itemId <= kLastFeed ? kFeedPerBatch : 1; }

bool hasFreeSlot(int idleSlots, const BuildingBase* building) {
    if (idleSlots > 0) return true;
    if (GameUILayer* hud = LayerManager::hud()) {
        hud->playLabelTips(CommonTools::getText("syn_createList_full"), building->convertToWorldSpace({}));
    }
    return false;
}

// Of a flat list of (id, count), what the stock falls short by.
std::vector<int> shortagesOf(const std::vector<int>& pairs) {
    std::vector<int> missing;
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        // With 5 needed and 3 in stock the list gets the id with 2; a covered ingredient adds
        // nothing, so an empty list means the order can go ahead.
        const int shortBy = pairs[i + 1] - Tools::getItemNumById(pairs[i]);
        if (shortBy > 0) missing.insert(missing.end(), {pairs[i], shortBy});
    }
    return missing;
}

SecretGardenSynthesisTree* gardenTree(int modelId) {
    return GardenDataManager::getInstance()->getGardenSynthesisBuildng(modelId);
}

// The price grows with the slots already open, since the old count is multiplied before it is
// raised: with 2 open, the charge is twice kDiamondsPerQueueSlot and the count becomes 3.
void payForSlot(int& slots) { player()->moneyChangeType(MoneyType::kDiamonds, -kDiamondsPerQueueSlot * slots++); }
}  // namespace

bool OperateDataController::operateUseSynthetiseHandl(SynthetiseBuliding* building, int itemId) {
    if (!hasFreeSlot(building->getIdleBoxNum(), building)) return false;
    const ConfigFileModel* product = Tools::getItem(itemId);
    if (!product) return false;
    const std::vector<int> lastOnes = Tools::useCangKuItemDetecion(product->ingredients);
    // An empty list means there is nothing to confirm, and the order starts at once. Otherwise the
    // panel asks first and false is returned, though the order may still follow through the event.
    if (lastOnes.empty()) return orderProduct(building, itemId);

    // Drops the listener of an earlier panel that never answered, so that one confirmation cannot
    // start two orders.
    stopListening(events::kSynthetiseBuliding);
    listen(events::kSynthetiseBuliding, [this](const Event& event) { synLastItemPanelCallFun(event); });
    LastItemPanel* panel = LastItemPanel::create();
    panel->setItemId(lastOnes);
    // This pair is what synLastItemPanelCallFun reads back: building first, product second.
    panel->setEventName(events::kSynthetiseBuliding, {building->getOnlyId(), itemId});
    panel->openPanel();
    return false;
}

void OperateDataController::synLastItemPanelCallFun(const Event& event) {
    stopListening(events::kSynthetiseBuliding);
    const auto order = event.valueOr<std::vector<int>>({});
    // An event without the pair places no order, but the listener is gone by then all the same.
    if (order.size() < 2) return;
    // The building is looked up again by its id, because it may have left the map while the panel
    // was open.
    if (auto* building = placed<SynthetiseBuliding>(order[0])) orderProduct(building, order[1]);
}

bool OperateDataController::orderProduct(SynthetiseBuliding* building, int itemId) {
    const ConfigFileModel* product = Tools::getItem(itemId);
    if (!product) return false;
    const std::vector<int>& recipe = product->ingredients;
    // Checked before anything is taken, so a refused order leaves the stock whole. After payment,
    // lackResourece carries on with the same building and product ids.
    if (const std::vector<int> missing = shortagesOf(recipe); !missing.empty()) {
        offerMissing(ShortageKind::Craft, building->getOnlyId(), itemId, missing);
        return false;
    }
    effects()->playSynthesisItemEffect(*product, building);
    if (itemId == kCountedCake) countAchievement(AchievementId::CraftsStarted);
    for (size_t i = 0; i + 1 < recipe.size(); i += 2) Tools::useItemNumById(recipe[i], recipe[i + 1]);
    server()->sendBuildingCreateItem(building->getOnlyId(), itemId);
    // Has to come before synthesisItem, which compares it with the building to decide whether the
    // menu opens again.
    waitMenuOnlyId = building->getOnlyId();
    synthesisItem(building, itemId);
    return true;
}

bool OperateDataController::operateSecretGardenSynthetise(SecretGardenSynthesisTree* tree, int itemId) {
    if (!hasFreeSlot(tree->getIdleBoxNum(), tree)) return false;
    const ConfigFileModel* product = Tools::getItem(itemId);
    if (!product) return false;
    // Only the part of the ingredients that moneyIn returns is checked and charged here.
    const std::vector<int> price = moneyIn(product->ingredients);
    if (const std::vector<int> missing = shortagesOf(price); !missing.empty()) {
        offerMissing(ShortageKind::GardenCraft, tree->getModelId(), itemId, missing);
        return false;
    }
    // Negative amounts turn the reward function into a payment; shortagesOf has already shown that
    // the stock covers them.
    for (size_t i = 0; i + 1 < price.size(); i += 2) inceasePlayeData(price[i], -price[i + 1]);
    waitMenuOnlyId = tree->getModelId();
    server()->sendCreateGardenSynthsisi(tree->getModelId(), itemId);
    gardenSynthesisItem(tree, itemId);
    return true;
}

void OperateDataController::synthesisItem(SynthetiseBuliding* building, int itemId) {
    building->addCreateItemModelID(itemId);
    // Only the first entry starts the clock; later ones wait behind it. Ordered at server time
    // 1000, an item of 60 seconds is due at 1060.
    if (building->getCreateListLen() == 1) building->openTime(Tools::getServerTimer() + itemSeconds(itemId));
    if (building->getOnlyId() == waitMenuOnlyId) {
        waitMenuOnlyId = 0;
        menu()->showSynthesisMenu(building);
    }
    analytics::onEvent("produce_item", {{"production_id", std::to_string(itemId)}});
}

void OperateDataController::gardenSynthesisItem(SecretGardenSynthesisTree* tree, int itemId) {
    tree->addCreateItemModelID(itemId);
    // Same rule as for workshops: an entry joining a running queue leaves the current end time
    // alone.
    if (tree->queue.items.size() == 1) tree->openTime(Tools::getServerTimer() + itemSeconds(itemId));
    if (tree->getOnlyId() == waitMenuOnlyId) {
        waitMenuOnlyId = 0;
        menu()->showGardenSynthesis(tree);
    }
}

bool OperateDataController::collectProduct(SynthetiseBuliding* building) {
    if (building->finishedItems.empty()) return false;
    const int itemId = building->finishedItems.front();
    // Room is checked before the server is told and before the product leaves the building, so
    // with a full store it simply stays there to be collected later.
    if (!Tools::itemSvaeDetection(itemId, batchOf(itemId), false)) return false;
    server()->sendHarvestCreateItem(building->getOnlyId());
    // harvestItem also yields the point on the map from which the product and its experience fly.
    const Point from = building->harvestItem();
    gainProduct(itemId, batchOf(itemId), from);
    effects()->playItemHarvestEffect(from);
    // Products of the mine do not count towards the production task.
    if (building->getModelId() != ModelId::kMine) countTask(TaskAction::ProduceItem, itemId);
    return true;
}

void OperateDataController::operateIncreaseBuildingCreateBox(int onlyId) {
    waitMenuOnlyId = onlyId;
    // Only sends the request; the diamonds are taken and the slot is added in
    // systhesisBuildingAddBox.
    server()->sendInceaseProduceBuildingBox(onlyId);
}

void OperateDataController::systhesisBuildingAddBox(int onlyId) {
    auto* building = placed<SynthetiseBuliding>(onlyId);
    if (!building || building->getRowType() != ShopType::kCrafting) return;
    payForSlot(building->openBoxNum);
    menu()->showSynthesisMenu(building);
    waitMenuOnlyId = 0;
}

void OperateDataController::gardenSynthesisAddBox(int modelId) {
    SecretGardenSynthesisTree* tree = gardenTree(modelId);
    if (!tree) return;
    payForSlot(tree->openBoxNum);
    menu()->showGardenSynthesis(tree);
    waitMenuOnlyId = 0;
}

void OperateDataController::operateQuickCreateItem(int onlyId, int kind) {
    waitMenuOnlyId = onlyId;
    server()->sendQuick(onlyId, kind);
}

void OperateDataController::gameQuick(int kind, int id, int price) {
    // A free speed-up is ignored altogether: nothing ripens or finishes.
    if (price <= 0) return;
    // The charge stands at the end of the method, so a handler that reports false leaves before
    // it.
    if (kind == SpeedUpKind::kBuilding && !speedUpBuilding(id)) return;
    if (kind == SpeedUpKind::kGardenTree && !speedUpGardenTree(id)) return;
    if (kind == SpeedUpKind::kLand) speedUpLand(id);
    if (kind == SpeedUpKind::kAnimal) speedUpAnimal(id);
    if (kind == SpeedUpKind::kFruitTree) {
        if (auto* tree = placed<FruitTree>(id)) tree->fruiteQuickSuccess();
        popup()->close();
    }
    if (kind == SpeedUpKind::kGardenLand) {
        if (auto* land = GardenDataManager::getInstance()->getGardenLand(id)) land->changeState(SecretGardenLand::Open);
        popup()->close();
    }
    player()->moneyChangeType(MoneyType::kDiamonds, -price);
}

void OperateDataController::speedUpLand(int onlyId) {
    Land* land = placed<Land>(onlyId);
    if (!land) return;
    land->ripenNow();
    // Moves the popup on to the next land, so that several can be sped up in a row; without one it
    // closes.
    const Land* next = farmMap()->seekNextLand(land);
    if (!next) return popup()->close();
    popup()->showProgress(popup()->convertProgressData(next));
    popup()->detectionBoundary();
}

void OperateDataController::speedUpAnimal(int onlyId) {
    AnimalBase* animal = farmMap()->getAnimalBase(onlyId);
    if (!animal) return;
    animal->speedUp();
    AnimalHouse* house = houseOf(animal);
    if (!house) return;
    // Without a touch the house itself picks the animal to show next, which may be none.
    AnimalBase* next = house->getTouchAnimal(nullptr);
    showAnimal(house, next);
    const ProgressData& shown = popup()->getProgressData();
    const bool aboutThisAnimal = shown.kind == SpeedUpKind::kAnimal && shown.uniqueId == onlyId;
    // With no next animal, showAnimal leaves the popup alone. It is refreshed here only if it
    // still shows the animal just sped up; the kind is compared as well as the id.
    if (!next && aboutThisAnimal) popup()->showProgress(popup()->convertProgressData(nullptr, animal));
}

bool OperateDataController::speedUpBuilding(int onlyId) {
    auto* building = placed<SynthetiseBuliding>(onlyId);
    if (!building) return false;
    // A building site has no product to collect, so finishing it already counts as success.
    if (building->getBuildingNowType() == SynthetiseBuliding::Life::UnderConstruction) {
        building->establishOverWaitStart();
        popup()->close();
        return true;
    }
    // The menu is opened directly below, so a pending request to reopen it is dropped.
    waitMenuOnlyId = 0;
    building->itemQuickOk();
    menu()->showSynthesisMenu(building);
    return collectProduct(building);
}

bool OperateDataController::speedUpGardenTree(int modelId) {
    SecretGardenSynthesisTree* tree = gardenTree(modelId);
    if (!tree) return false;
    waitMenuOnlyId = 0;
    tree->itemQuickOk();
    menu()->showGardenSynthesis(tree);
    // An empty list has no front element, so this must stay ahead of the next line.
    if (tree->finishedItems.empty()) return false;

    const int itemId = tree->finishedItems.front();
    if (!Tools::itemSvaeDetection(itemId, batchOf(itemId), false)) return false;
    server()->sendHarvestGardenSynthsisiItem(modelId);
    const Point from = tree->harvestItem();
    gainProduct(itemId, batchOf(itemId), from);
    effects()->playItemHarvestEffect(from);
    countTask(TaskAction::ProduceItem, itemId);
    return true;
}
