// The tools that are dragged over plots, animals, trees, obstacles and the mine.

#include "data/GameRules.h"
#include "map/actions/ActionHabits.h"
#include "map/actions/OperateDataController.h"
#include "map/animals/AnimalHouse.h"
#include "map/mascot/MascotModel.h"
#include "map/objects/FruitTree.h"
#include "map/objects/Land.h"
#include "map/objects/SynthetiseBuliding.h"
#include "map/pets/PetHouse.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/GameDataGoods.h"

using namespace farm_action;

namespace {
constexpr char kAnimalSound[] = "add_to_queue_3.mp3";

// Pairs a product id with the achievement it counts toward. A product without a row here, such as
// 1103, counts toward none of them.
constexpr std::pair<int, int> kProductAchievements[] = {
    {1099, AchievementId::Product1099},
    {1100, AchievementId::Product1100},
    {1101, AchievementId::Product1101},
    {1102, AchievementId::Product1102},
};

// Called after an item was spent, so that the dragged icon shows the new count. With no touched
// element there is nothing to redraw.
void refreshHeldIcon() {
    if (menu()->touchedElement) menu()->touchedElement->refreshCount();
}
}  // namespace

// A tool other than the sickle or the seed returns false without touching the plot. showLack
// matters only for sowing.
bool OperateDataController::operateLandHandler(Land* land, int tool, int seedId, bool showLack) {
    if (tool == ToolCode::kSickle) return harvestLand(land);
    return tool == ToolCode::kSeed && sowLand(land, seedId, showLack);
}

bool OperateDataController::harvestLand(Land* land) {
    // Read before harvestCrop(), so that the task below counts the crop that stood here, whatever
    // the harvest does to the plot.
    const int cropId = land->getCropId();
    // Both checks come before any change: if either fails, the plot keeps its crop and the server
    // hears nothing.
    if (!land->whetherCanHarvest() || !Tools::itemSvaeDetection(cropId, Land::kCropsPerHarvest, false)) return false;
    land->harvestCrop();
    server()->sendHarvestLand(land->getOnlyId());
    guide()->playHarvestLand();
    countAchievement(AchievementId::PlotsHarvested);
    countTask(TaskAction::HarvestCrop, cropId);
    GameDataCrops::getInstance()->setWillArriveNum(Land::kCropsPerHarvest);
    return true;
}

// Sows one seed. The plot is checked before the seed is taken, so dragging over a plot that can't
// be sown costs nothing. A negative result from useItem() means the seed was not to be had;
// showLack then decides between offering the missing seed and failing silently.
bool OperateDataController::sowLand(Land* land, int seedId, bool showLack) {
    if (!land->whetherCanSow()) return false;
    if (GameDataCrops::getInstance()->useItem({seedId, 1}) < 0) {
        if (showLack) offerMissing(ShortageKind::Sow, land->getOnlyId(), seedId, {seedId, 1});
        return false;
    }
    server()->sendFarmingLand(land->getOnlyId(), seedId);
    playSound("crops_seeding_2.mp3");
    land->addCrop(seedId, 0);
    land->useCropOwnTime();
    objects()->mascotExecutionStateAction(MascotAction::kSow, besideBuilding(land));
    // Has to follow useItem(), or the icon would still show the count from before this seed.
    refreshHeldIcon();
    effects()->playLandItemEffect(seedId, land);
    guide()->playCropLadn();
    countTask(TaskAction::SowCrop, seedId);
    return true;
}

bool OperateDataController::operateUseAnimalHandl(AnimalHouse* house, int tool, int itemId, const Touch& touch) {
    if (tool == ToolCode::kBasket) return collectFromAnimal(house, itemId, touch);
    return tool == ToolCode::kFeed && feedAnimal(house, itemId, touch);
}

// Collects one product from the animal under the touch. Success needs a ripe animal and a dragged
// item equal to the havItem of the house's config row, so the basket of another kind of house does
// nothing here.
bool OperateDataController::collectFromAnimal(AnimalHouse* house, int itemId, const Touch& touch) {
    if (!guideAllows(GuideOperationCode::CollectAnimal)) return false;
    // This call on the house only finds an animal and may return an unripe one, hence the ripeness
    // test below. The call that changes the animal is animal->harvestAnimal().
    AnimalBase* animal = house->harvestAnimal(touch);
    if (!animal || !animal->isharvestAnimal() || !house->configModel || itemId != house->configModel->havItem) {
        return false;
    }
    const int product = animal->productId;
    // The order matters: harvestAnimal() turns the animal hungry, so it runs last, after the
    // storage check. Swapped, a failed check would cost the player the ripe product.
    if (!Tools::itemSvaeDetection(product, 1, false) || animal->harvestAnimal() == 0) return false;

    // The animal stands in its house, whose origin lies half its width left of where the house stands.
    const Point from = house->getPosition() + animal->getPosition() - Point{house->getContentSize().width / 2, 0};
    guide()->playHarvestAnimal();
    guide()->playHarvestAnimal2();
    achievementHarvest(product);
    countAchievement(AchievementId::AnimalHousesUsed);
    countTask(TaskAction::CollectAnimalProduct, product);
    playerIncreaseResourceAndItem(ItemId::kExperience, expOfItem(product), product, 1, from,
                                  animal->getWorldPosition());
    server()->sendHarvestAnimal(animal->onlyId, house->getOnlyId());
    playSound(kAnimalSound);
    // An open popup is refreshed because the animal has just gone from ripe to hungry. A closed
    // one stays closed, unlike after feeding, where the popup is shown in either case.
    if (popup()->isOpen()) popup()->showProgress(popup()->convertProgressData(nullptr, animal));
    return true;
}

// The ids in the table differ, so at most one row matches and running on after a hit can't count
// twice.
void OperateDataController::achievementHarvest(int productId) {
    for (const auto& [product, achievement] : kProductAchievements) {
        if (product == productId) countAchievement(achievement);
    }
}

// Feeds one hungry animal under the touch. The feed is compared with fedId before useItem(), so a
// wrong item is neither spent nor offered for sale.
bool OperateDataController::feedAnimal(AnimalHouse* house, int itemId, const Touch& touch) {
    if (!guideAllows(GuideOperationCode::FeedAnimal)) return false;
    AnimalBase* animal = house->addAnimalForage(touch);
    if (!animal || animal->fedId != itemId) return false;
    if (GameDataGoods::getInstance()->useItem({itemId, 1}) < 0) {
        offerMissing(ShortageKind::FeedAnimal, animal->onlyId, itemId, {itemId, 1});
        return false;
    }
    // The feed is already spent here. This call refuses only an item other than fedId, which was
    // ruled out above; otherwise it sets the ripening time and starts the growth.
    if (!animal->addAnimalForage(itemId)) return false;

    server()->sendFeedAnimal(animal->onlyId, house->getOnlyId());
    effects()->playFeedAnimablItemEffect(house, animal);
    playSound(kAnimalSound);
    objects()->mascotExecutionStateAction(MascotAction::kFeed, besideBuilding(house));
    refreshHeldIcon();
    guide()->playFeedAnimal();
    guide()->playFeedAnimal2();
    // Comes after addAnimalForage(), so that the popup gets the new state and remaining time.
    popup()->showProgress(popup()->convertProgressData(nullptr, animal));
    return true;
}

bool OperateDataController::operateFeedPet(PetHouse* house, int itemId) {
    logLine("喂食的物品是:%d", itemId);
    if (itemId != house->getPetFeedItemIdModelId()) return false;
    // Asked with false first, to learn the pet's id before an item is spent; the call with true
    // follows once the item is used. An id of 0 ends the attempt with a tip.
    const int petId = house->feedLunchBox(false);
    if (petId == 0) {
        GameUILayer::showTip("petFeedTips");
        return false;
    }
    // The menu stays open, so that the next bowl can be filled at once.
    if (Tools::getItemNumById(itemId) < 1) {
        offerMissing(ShortageKind::FeedPet, petId, itemId, {itemId, 1});
        return false;
    }
    Tools::useItemNumById(itemId, 1);
    house->feedLunchBox(true);
    // Sent after the item was taken, so that listeners who look up the count find the reduced one.
    EventManager::dispatchEventData(events::kItemNumChange, itemId);
    countAchievement(AchievementId::PetsFed);
    server()->sendFeedAnimal(petId, house->getOnlyId());
    effects()->playUseItemEffect(itemId, 1, 0, petFoodPoint(house));
    menu()->actionDone = true;
    return true;
}

bool OperateDataController::operateFruit(FruitTree* tree, int tool, int itemId, const Touch& touch) {
    if (tool == ToolCode::kPickFruit) return pickFruit(tree, touch);
    if (tool == ToolCode::kAxe) return cutTree(tree, itemId);
    // Asking for help is the last tool left, and it works only while the tree's mayAskHelp is set.
    if (tool != ToolCode::kAskHelp || !tree->mayAskHelp) return false;
    server()->sendSeekHelp(HelpKind::FruitTree, tree->getOnlyId());
    // The tree shows the call for help when the server's answer comes.
    menu()->showFruitTreeMenu(tree);
    return true;
}

// Picks the one fruit under the touch. Without a fruit there, or when the storage check fails, the
// tree stays as it is.
bool OperateDataController::pickFruit(FruitTree* tree, const Touch& touch) {
    Node* fruit = tree->harvestFruit(touch);
    if (!fruit || !Tools::itemSvaeDetection(tree->getFruitId(), 1, false)) return false;
    // The start point for the reward is taken before the tree moves on to its next stage, and is
    // converted because the effects are placed in their own layer's coordinates.
    const Point from = effects()->convertToNodeSpace(fruit->getWorldPosition());
    fruit->setVisible(false);
    server()->sendFruitTreeHarvest(tree->getOnlyId());
    tree->detectionToTheNextStage();
    // The parity of the model id picks the achievement: model 7 counts as odd, model 8 as even.
    countAchievement(tree->getModelId() % 2 == 1 ? AchievementId::OddTreesHarvested
                                                 : AchievementId::EvenTreesHarvested);
    gainProduct(tree->getFruitId(), 1, from);
    return true;
}

bool OperateDataController::cutTree(FruitTree* tree, int toolItemId) {
    // Copied at the start because the tree may be gone after removeMapBuilding(); the code after
    // that call uses just the two ids.
    const int onlyId = tree->getOnlyId();
    if (!tree->withered) return false;
    // Checked after withered, so a living tree never brings up the offer for a missing tool.
    if (Tools::getItemNumById(toolItemId) < 1) {
        offerMissing(ShortageKind::CutTree, onlyId, toolItemId, {toolItemId, 1});
        return false;
    }
    Tools::useItemNumById(toolItemId, 1);
    server()->sendRemoveFruitTree(onlyId);
    closeMenus();
    menu()->actionDone = true;
    removeMapBuilding(onlyId);
    EventManager::dispatchEventData(events::kItemNumChange, toolItemId);
    return true;
}

bool OperateDataController::operateRemoveBuilding(int onlyId, int toolItemId) {
    // When this returns false, the obstacle stays and no removal is sent.
    if (!useToolOrOffer(ShortageKind::ClearObstacle, onlyId, toolItemId)) return false;
    server()->sendRemoveObstacles(onlyId);
    removeMapBuilding(onlyId);
    return true;
}

// Looks the building up by id, so an id no longer on the map is ignored. The removed flag keeps a
// second call from paying the experience twice.
void OperateDataController::removeMapBuilding(int onlyId) {
    BuildingBase* building = farmMap()->getMapMaterial(onlyId);
    if (!building || building->removed) return;
    // Worked out before removeBuilding() can change the building. A building at y 300 with a
    // height of 80 gives its reward from y 380.
    const Point top = building->getPosition() + Point{0, building->getBuildingRect().size.height};
    // False means that the building leaves the finishing to this method. On true, finishRemoval()
    // is not called from here.
    if (!building->removeBuilding()) finishRemoval(building, top);
}

// The guide's arrow goes, not the brand figure: nothing would show the figure again.
void OperateDataController::finishRemoval(BuildingBase* building, Point rewardFrom) {
    // Experience is read from the building, so it must be paid before removeMapMaterial(); the
    // building is not used after that line.
    playerIncreaseResource(ItemId::kExperience, expOf(building), rewardFrom);
    farmMap()->removeMapMaterial(building->getOnlyId());
    countTask(TaskAction::ClearObstacle);
    if (guide()->isStep(GuideStep::FriendsBuyItem)) {
        objects()->setNewbieGuideArrowVisible(false);
        guide()->setUesrData(GuideStep::FriendsBuyItem, 3);
    }
    guide()->newbieGuideDetectionStep();
}

bool OperateDataController::operateTouchMine(int toolItemId, int onlyId) {
    // The ores for a blast come from this prepared list. It is checked before the tool is spent,
    // so an empty list costs the player nothing but a tip.
    if (player()->mineItemQueue[toolItemId].empty()) {
        GameUILayer::showTip("youFrequentOperation");
        return false;
    }
    if (Tools::getItemNumById(toolItemId) < 1) {
        offerMissing(ShortageKind::Mine, onlyId, toolItemId, {toolItemId, 1});
        return false;
    }
    Tools::useItemNumById(toolItemId, 1);
    // Sent before mineCreateItemHandler() takes the ores out of the local list.
    server()->sendMineCreateItem(toolItemId);
    mineCreateItemHandler(toolItemId, onlyId);
    closeMenus();
    menu()->actionDone = true;
    return true;
}

void OperateDataController::mineCreateItemHandler(int toolItemId, int onlyId) {
    auto* mine = placed<SynthetiseBuliding>(onlyId);
    if (!mine) return;
    playSound("rock_deto_blast_01.mp3");
    // A reference, so the erase below shortens the player's own list and the next blast goes on
    // where this one ended.
    std::vector<int>& prepared = player()->mineItemQueue[toolItemId];
    // Never takes more than is prepared: with 5 ores per blast and 3 in the list, count is 3 and
    // the list ends up empty.
    const auto count =
        static_cast<int>(std::min(static_cast<size_t>(rules::oresPerBlast(toolItemId)), prepared.size()));
    // Copied before the erase, which would otherwise destroy the entries that mineItemCreate()
    // needs.
    const std::vector<int> taken(prepared.begin(), prepared.begin() + count);
    prepared.erase(prepared.begin(), prepared.begin() + count);
    countAchievement(AchievementId::ItemsMined, count);
    mine->mineItemCreate(taken);
}
