// Going on with an action after the player paid diamonds for what it lacked.

#include "component/PanelManager.h"
#include "data/OperationValidate.h"
#include "garden/GardenDataManager.h"
#include "garden/SecretGardenLand.h"
#include "garden/SecretGardenSynthesisTree.h"
#include "map/actions/ActionHabits.h"
#include "map/actions/OperateDataController.h"
#include "map/animals/AnimalHouse.h"
#include "map/objects/Land.h"
#include "map/objects/SynthetiseBuliding.h"
#include "map/pets/Pet.h"
#include "map/pets/PetHouse.h"
#include "social/events/ActivityData.h"
#include "trade/balloon/FireBalloonPanel.h"
#include "trade/orders/DingDanData.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/GameDataGoods.h"

using namespace farm_action;

namespace {
// Completes actions that stopped for lack of goods, once the shortage has been paid for.
// lackResourece is the entry: it picks the follow-up by the kind of shortage and passes on the ids
// given when the purchase was offered. Each follow-up looks its objects up again and quits quietly
// if they are gone, since the map may have changed in the meantime. Goods are taken with takeUpTo,
// because the bought part never entered the stock and less than the full amount may be there.
constexpr char kQueueSound[] = "add_to_queue.mp3";
constexpr Point kShipHold{-2090, 610};
constexpr float kSecondsBetweenCargo = 0.5f;
constexpr int kVisitorExp = 5;

void takeUpTo(int itemId, int count) {
    const ConfigFileModel* item = Tools::getItem(itemId);
    if (!item) return;
    // Barn types and the rest live in separate stores, split by the same inBarn test that
    // playerIncreaseItem uses; an unknown id takes nothing.
    if (ItemType::inBarn(item->type)) return GameDataCrops::getInstance()->useAllSurplusItem({itemId, count});
    GameDataGoods::getInstance()->useAllSurplusItem({itemId, count});
}

void resumeFeeding(int animalId, int feedId) {
    AnimalBase* animal = farmMap()->getAnimalBase(animalId);
    if (!animal) return;
    playSound("add_to_queue_3.mp3");
    // The feeding effect plays only if the animal accepted the feed.
    if (!animal->addAnimalForage(feedId)) return;
    if (const AnimalHouse* house = houseOf(animal)) effects()->playFeedAnimablItemEffect(house, animal);
}

void resumeOrder(int orderId) {
    const DingDanData* order = player()->getDingDanDataById(orderId);
    if (!order) return;
    if (CommonTools::inActivity(ActivityType::Orders)) ++player()->activity.ownCount;
    const int total = static_cast<int>(order->items.size());
    int loaded = 0;
    for (const auto& [itemId, count] : order->items) {
        // The old count sets the delay and the raised one is passed below: three kinds of cargo
        // start at 0, 0.5 and 1 second as numbers 1, 2 and 3 of 3.
        const float delay = kSecondsBetweenCargo * static_cast<float>(loaded++);
        effects()->playUseItemEffect(itemId, count, delay, kShipHold, total, loaded);
        takeUpTo(itemId, count);
    }
    objects()->shipLoadingItem();
    countAchievement(AchievementId::OrdersDelivered);
    countAchievement(AchievementId::OrdersInTime);
    countTask(TaskAction::DeliverOrder);
}

void showBoxLoaded(const FireBalloonPanel& panel, int boxIndex, int itemId, int stock) {
    const Node* box = panel.getBoxNode(boxIndex);
    const ConfigFileModel* item = Tools::getItem(itemId);
    GameUILayer* hud = LayerManager::hud();
    // Without the box, the item or the HUD only the effects are skipped; the caller still takes
    // the stock.
    if (!box || !item || !hud) return;
    const Size size = box->getContentSize();
    // Half the width is added to the box's position: a box 80 by 60 at (100, 200) gives (140,
    // 200), and the diamonds below start at (160, 185).
    const Point at = box->getWorldPosition() + Point{size.width / 2, 0};
    logLine("location::x = %f ,location::y = %f", at.x, at.y);
    effects()->playUseItemEffect(itemId, stock, 0, at);
    // Shows the price of the missing part: 4 pieces short at 3 diamonds each appear as -12.
    hud->increaseResoureceUILayer(ItemId::kDiamond, -item->diamond * panel.getShortfall(),
                                  at + Point{size.width / 4, -size.height / 4}, 0, "PlayUseItem");
}

void resumeBalloonBox(int boxIndex, int itemId) {
    logLine("Return FireBalloonLackResource !");
    const auto& boxes = player()->fireBalloon.boxes;
    // The index comes from outside and a box may be empty, so both are tested before the box is
    // read; failing that, only the achievement is left out.
    if (boxIndex >= 0 && boxIndex < std::ssize(boxes) && boxes[static_cast<size_t>(boxIndex)]) {
        const bool own = OperationValidate::validataNowSceneMe();
        countAchievement(own ? AchievementId::BalloonCoins : AchievementId::FriendBalloonHelp,
                         boxes[static_cast<size_t>(boxIndex)]->getMoney());
    }
    // Read before anything is taken, so that the effect and takeUpTo work with the same number.
    const int stock = Tools::getItemNumById(itemId);
    if (auto* panel = PanelManager::getInstance()->findOpen<FireBalloonPanel>()) {
        showBoxLoaded(*panel, boxIndex, itemId, stock);
    }
    takeUpTo(itemId, stock);
}

void resumePetFood(int petId, int itemId) {
    const Pet* pet = farmMap()->getPet(petId);
    auto* house = pet ? placed<PetHouse>(pet->getHouseId()) : nullptr;
    // feedLunchBox stands last because it does the feeding: it must not run for a house that is
    // gone or wants another food by now. A result of zero or less shows no effect.
    if (!house || house->getPetFeedItemIdModelId() != itemId || house->feedLunchBox(true) <= 0) return;
    effects()->playUseItemEffect(itemId, 1, 0, petFoodPoint(house));
}
}  // namespace

void OperateDataController::lackResourece(int kind, int id, int value) {
    logLine("return Buy Resource");
    // The meaning of id and value depends on the kind: a land and its seed, a building and its
    // product, a box index and its item. Orders and guests use the id alone, and an unknown kind
    // does nothing.
    switch (kind) {
        case ShortageKind::Sow: {
            Land* land = placed<Land>(id);
            if (!land) return;
            playSound("crops_seeding_2.mp3");
            land->addCrop(value, 0);
            land->useCropOwnTime();
            EventManager::dispatchEventData(events::kItemNumChange, value);
            effects()->playLandItemEffect(value, land);
            return guide()->playCropLadn();
        }
        case ShortageKind::SowFlower:
            if (auto* land = GardenDataManager::getInstance()->getGardenLand(id)) land->cropLandFlower(value);
            return;
        case ShortageKind::FeedAnimal: return resumeFeeding(id, value);
        case ShortageKind::Craft: return resumeRecipe(id, value);
        case ShortageKind::Order: return resumeOrder(id);
        case ShortageKind::ClearObstacle:
        case ShortageKind::CutTree: return removeMapBuilding(id);
        case ShortageKind::BalloonBox: return resumeBalloonBox(id, value);
        case ShortageKind::Guest: return resumeVisitor(id);
        // The arguments change places here, since mineCreateItemHandler takes the tool first and
        // the building second.
        case ShortageKind::Mine: return mineCreateItemHandler(value, id);
        case ShortageKind::GardenCraft: return resumeGardenRecipe(id, value);
        case ShortageKind::FeedPet: return resumePetFood(id, value);
        default: return;
    }
}

void OperateDataController::resumeRecipe(int onlyId, int productId) {
    auto* building = placed<SynthetiseBuliding>(onlyId);
    const ConfigFileModel* product = Tools::getItem(productId);
    // The queue may have filled up since the purchase was offered, so the free slot is checked
    // again before any ingredient is taken.
    if (!building || !product || building->getIdleBoxNum() <= 0) return;
    const std::vector<int>& recipe = product->ingredients;
    for (size_t i = 0; i + 1 < recipe.size(); i += 2) takeUpTo(recipe[i], recipe[i + 1]);
    playSound(kQueueSound);
    // Unlike orderProduct, this path sets no waitMenuOnlyId; the menu opens only if the field
    // already holds this building.
    synthesisItem(building, productId);
    effects()->playSynthesisItemEffect(*product, building);
}

// The shortage panel has credited the coins already; here they only fly. The whole wish was bought, so the stock
// of the wanted item stays as it was.
void OperateDataController::resumeVisitor(int slot) {
    const GuestData* guest = player()->getGuestDataById(slot);
    if (!guest) return;
    const Point at = farmMap()->visitorGetNeedItem(slot);
    // The experience, unlike the coins, is both shown and booked here.
    playerIncreaseResource(ItemId::kExperience, kVisitorExp, at);
    int coins = guest->rewardMoney;
    // The rate counts in tenths and the division drops the remainder: 25 coins at a rate of 15
    // give 375 / 10 = 37.
    if (CommonTools::inActivity(ActivityType::GuestCoins)) coins = coins * player()->activity.rate / 10;
    effects()->increaseResourece(ItemId::kCoin, coins, at, 1);
    effects()->playUseItemEffect(guest->needItemId, guest->needItemNum, 0, at + Point{0, 100}, 2, 0);
    countAchievement(AchievementId::GuestsServed);
}

void OperateDataController::resumeGardenRecipe(int modelId, int productId) {
    SecretGardenSynthesisTree* tree = GardenDataManager::getInstance()->getGardenSynthesisBuildng(modelId);
    const ConfigFileModel* product = Tools::getItem(productId);
    // Only the tree with the model id kGardenTree can go on with a recipe.
    if (modelId != ModelId::kGardenTree || !tree || !product || tree->getIdleBoxNum() <= 0) return;

    const std::vector<int> price = moneyIn(product->ingredients);
    for (size_t i = 0; i + 1 < price.size(); i += 2) {
        // Takes what the player has and charges diamonds for the rest: at a price of 10 with 7 in
        // stock, 7 are paid and 3 are missing, which costs 6 diamonds at 2 each. The stock is read
        // before the payment lowers it.
        const int paid = std::min(price[i + 1], Tools::getItemNumById(price[i]));
        inceasePlayeData(price[i], -paid);
        if (const int missing = price[i + 1] - paid; missing > 0)
            inceasePlayeData(ItemId::kDiamond, -Tools::getItem(price[i])->diamond * missing);
    }
    playSound(kQueueSound);
    waitMenuOnlyId = modelId;
    gardenSynthesisItem(tree, productId);
}
