// What the menu shows and reports while the guide runs.

#include "data/GameIds.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/actions/FarmCodes.h"
#include "map/layers/BuildingLayer.h"
#include "map/menu/BuildingMenu.h"

namespace {
constexpr int kHenFeed = 1029;

// Steps that name their icon without a further condition; wantedItem handles the others.
constexpr std::pair<const char*, int> kWantedInStep[] = {
    {GuideStep::HarvestLand, MenuIcon::kSickle},
    {GuideStep::CropLand, 1001},
    {GuideStep::Visitor, 1002},
    {GuideStep::FeedAnimal, kHenFeed},
    {GuideStep::HarvestAnimal, MenuIcon::kPickingHand},
    {GuideStep::FriendsBuyItem, 2003},
    {GuideStep::NewerTask, 1001},
    {GuideStep::SecretGarden2, 3001},
};

NewbieGuideController* guide() { return NewbieGuideController::getInstance(); }

// The item whose icon blinks, or 0.
int wantedItem() {
    // The first matching step wins.
    for (const auto& [step, itemId] : kWantedInStep) {
        if (guide()->isStep(step)) return itemId;
    }
    // Being in the step is not enough for the bakery and the feed mill: the guide must also have
    // reached the point where the recipe blinks.
    if (guide()->isStep(GuideStep::BuyBreadHouse) && guide()->newbieGUideIsSynTink()) return ItemId::kBread;
    if (guide()->isStep(GuideStep::FeedMill) && guide()->newbieGUideIsSiLiaoChangTink()) return kHenFeed;
    if (!guide()->isStep(GuideStep::Mine)) return 0;
    // The mine's lesson points at the first tool in kMineTools that the player owns; with none in
    // stock the result is 0 and nothing blinks.
    const auto owned = std::ranges::find_if(ItemId::kMineTools, [](int id) { return Tools::getItemNumById(id) > 0; });
    return owned != std::ranges::end(ItemId::kMineTools) ? *owned : 0;
}

void showArrow(bool visible) {
    if (BuildingLayer* layer = LayerManager::buildings()) layer->setNewbieGuideArrowVisible(visible);
}
}  // namespace

// updataToolsPoint calls this after stopping all the icons' actions, so the blinking starts again
// each time they return to their slots.
void BuildingMenu::newbieGuideDetectionItemTwinkle() {
    if (rotateButton_ && guide()->isStep(GuideStep::Decoration)) Tools::nodeTwinkleEffect(rotateButton_);
    const int wanted = wantedItem();
    for (BuildingMenuElement* icon : icons_) {
        if (icon->getItemId() == wanted) Tools::nodeTwinkleEffect(icon);
    }
}

// Reads menuType, which must be set before this is called.
void BuildingMenu::tellGuideOfOpening() {
    if (guide()->isStep(GuideStep::BuildingRotation)) showArrow(false);
    if (menuType == Type::Obstacle && guide()->isStep(GuideStep::FriendsBuyItem)) showArrow(false);
    if (menuType != Type::Production) return;

    if (guide()->isStep(GuideStep::BuyBreadHouse) || guide()->isStep(GuideStep::FeedMill)) {
        guide()->playTouchSynthetiseBuilding();
    } else if (guide()->isStep(GuideStep::Mine)) {
        showArrow(false);
        // The progress is stored under the step's name before the current step is cleared.
        guide()->setUesrData(GuideStep::Mine, 3);
        guide()->nowStepName.clear();
    }
}

// Only the recipe that the bakery's or the feed mill's lesson makes blink moves that lesson on.
void BuildingMenu::tellGuideOfOrder(int itemId) {
    const bool bread =
        itemId == ItemId::kBread && guide()->isStep(GuideStep::BuyBreadHouse) && guide()->newbieGUideIsSynTink();
    const bool feed =
        itemId == kHenFeed && guide()->isStep(GuideStep::FeedMill) && guide()->newbieGUideIsSiLiaoChangTink();
    if (!bread && !feed) return;
    // The blinking ends before the guide is told, since telling it may change the step that the
    // icon belongs to.
    for (BuildingMenuElement* icon : icons_) {
        if (icon->getItemId() == itemId) GameUILayer::stopTwinkle(icon);
    }
    bread ? guide()->BreadHouseAddItem() : guide()->SiLiaoChangAddItem();
}

void BuildingMenu::tellGuideOfClosing() {
    // Both the step and its stored progress must match, so a closing at another point of the
    // lesson changes nothing.
    const auto stands = [](const char* step, int progress) {
        return guide()->isStep(step) && guide()->getUserData(step) == progress;
    };
    // Brings back the arrow that tellGuideOfOpening hid for the obstacle's menu.
    if (stands(GuideStep::FriendsBuyItem, 2)) showArrow(true);
    if (stands(GuideStep::SecretGarden2, 1) && PlayerDataManager::getInstance()->sceneState != 0) {
        guide()->playGardenCloseBuildingMenu();
    }
}
