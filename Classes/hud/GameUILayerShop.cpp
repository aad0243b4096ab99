// The shop side bar: its slide, its "new" marks, and where the guide steers it.
#include <algorithm>
#include <optional>

#include "component/CommonTools.h"
#include "component/TouchNode.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/shop/ShopPanel.h"
#include "map/animals/AnimalBase.h"
#include "map/objects/BuildingBase.h"
#include "map/pets/Pet.h"
#include "map/shop/ItemList.h"
#include "map/touch/BuildingTouchController.h"
#include "map/touch/DragScaleLayer.h"

namespace {
constexpr float kCatcherWidth = 445;
// Further left than the catcher is wide (600 against 445), so the closed bar is wholly off the
// screen.
constexpr Point kClosedAt{-600, 0};
constexpr float kSlideSeconds = 0.2f;
constexpr Point kAboveShopButton{50, 110};

NewbieGuideController& guide() { return *NewbieGuideController::getInstance(); }
bool atStep(const char* step) { return guide().isStep(step); }
int subStep() { return guide().getNewbieGuideNowSingleStepIndex(); }
bool bakeryStands() { return MapDataManager::getInstance()->firstBuildingOf(ModelId::kBakery) != nullptr; }
// The building that the player now holds over the map, if any.
BuildingBase* selectedBuilding() { return BuildingTouchController::getInstance()->dragBuilding.get(); }

// The guide steps that point the player back at the shop button.
bool wantsShopButton(bool shopOpen) {
    if (atStep(GuideStep::BuyBreadHouse) && !shopOpen) {
        BuildingBase* selected = selectedBuilding();
        if ((!selected && !bakeryStands()) || (selected && selected->getModelId() != ModelId::kBakery)) return true;
    }
    if (guide().newbieGuideNowIsBuyNewLand() || guide().newbieGuideBuySiLiaoChang()) return true;
    if (atStep(GuideStep::Decoration)) {
        BuildingBase* selected = selectedBuilding();
        const ConfigFileModel* row = selected ? selected->getBuildingConfigModel() : nullptr;
        if (row && row->type != ShopType::kDecoration) return true;
    }
    if (atStep(GuideStep::BuyAnimal) || atStep(GuideStep::BuyAnimal2)) return true;
    if (atStep(GuideStep::Decoration) && subStep() == 1) return true;
    return atStep(GuideStep::NewerTask) && subStep() == 2;
}

// Shared by pets and animals. The figure hangs on the HUD and not on the map, so it takes over the
// map's zoom to look the right size, and it starts out marked as not placeable.
template <class Figure>
Figure* holdOverMap(GameUILayer* hud, Figure* figure) {
    if (!figure) return nullptr;
    figure->setScale(LayerManager::getInstance()->dragScaleLayer->getScale());
    hud->addChild(figure);
    figure->canBePlaced(false);
    return figure;
}
}  // namespace

// The catcher is the moving parent of the shop bar: sliding it carries the panel along. It takes
// touches only while the shop is open, which shopStateHandler switches.
void GameUILayer::addShopCatcher() {
    shopCatcher_ = TouchNode::create();
    shopCatcher_->setTouchSize({kCatcherWidth, visibleSize().height});
    shopCatcher_->setOtherClickFun([this] {
        if (shopIsOpen) closeShopPanel();
    });
    shopCatcher_->setTouchsEnabled(false);
    shopCatcher_->setPosition(kClosedAt);
    CommonTools::addChildByZ(this, shopCatcher_);
}

void GameUILayer::shopClick() {
    if (!guide().newbieGUideLegalOperationUI(GuideHudCode::Shop)) return;
    // While the guide waits for a purchase, the first press opens the shop at the line to buy.
    if (!shopIsOpen) {
        // These shortcuts apply only to a closed shop; with the shop open, the same press falls
        // through and closes it.
        if (atStep(GuideStep::BuyAnimal)) return shopOpenAt(ShopTab::Animals, ModelId::kChicken);
        if (atStep(GuideStep::BuyBreadHouse) && !bakeryStands()) {
            return shopOpenAt(ShopTab::Buildings, ModelId::kBakery);
        }
        if (atStep(GuideStep::Visitor)) {
            const int progress = guide().getUserData(GuideStep::Visitor);
            if (progress == 3) return shopOpenAt(ShopTab::Crops, ModelId::kLand);
            if (progress == 6) return shopOpenAt(ShopTab::Buildings, ModelId::kFeedMill);
        }
        if (guide().newbieGuideNowIsBuyNewLand()) return shopOpenAt(ShopTab::Crops, ModelId::kLand);
        if (atStep(GuideStep::Decoration)) return shopOpenAt(ShopTab::Decorations, kGuideDecorationId, true);
    }
    // A running action means the bar is still sliding, and a press during that time is ignored.
    if (shopCatcher_->getRunningActionCount() == 0) shopStateHandler(!shopIsOpen);
}

void GameUILayer::shopOpen() {
    shopStateHandler(true);
    newbieGuideUIArrowInvisible();
    // Has to follow shopStateHandler, which may itself set the button twinkling at the end of its
    // work.
    stopTwinkle(shopButton);
}

void GameUILayer::shopOpenAt(int tab, int modelId, bool onlyFlash) {
    shopOpen();
    // Comes after the opening, so it overrides the tab and scroll position that slideShopIn has
    // restored.
    if (shopPanel) shopPanel->setTabAndScrollToid(tab, modelId, onlyFlash);
}

void GameUILayer::closeShopPanel() {
    shopStateHandler(false);
    for (const char* step : {GuideStep::BuyBreadHouse, GuideStep::Visitor, GuideStep::FeedMill, GuideStep::BuyAnimal2,
                             GuideStep::NewerTask}) {
        // During these steps the player still needs the shop, so closing it brings the arrow back
        // above its button.
        if (atStep(step)) return newbieGuideUIArrowVisible(kAboveShopButton);
    }
}

// The one place where the shop changes state; asking for the state it already has does nothing.
void GameUILayer::shopStateHandler(bool open) {
    if (open == shopIsOpen) return;
    // Runs before the bar is taken away, because it reads the rows of the panel still on show.
    if (!open) forgetNewItemsShown();
    shopIsOpen = open;
    shopCatcher_->setTouchsEnabled(open);
    // Cancels a slide still under way. On reopening this also drops the call at the end of
    // slideShopOut, which would otherwise remove the new panel.
    shopCatcher_->stopAllActions();
    if (open) {
        slideShopIn();
    } else {
        slideShopOut();
    }
    if (wantsShopButton(shopIsOpen)) twinkle(shopButton);
    // Opening the shop lets go of a building held over the map. It stays behind the twinkle check,
    // which looks at that same building.
    if (auto* touches = BuildingTouchController::getInstance(); open && touches->isDragging) {
        touches->buildingStopDrag();
    }
}

void GameUILayer::slideShopIn() {
    customEvents().dispatch(events::kCloseBuildingMenuAndProgress);
    shopCatcher_->removeAllChildren();  // the bar that is still sliding out
    shopPanel = shopCatcher_->add(ShopPanel::create());
    newbieGuideUIArrowInvisible();
    // The remembered place is the default, and the guide's choices come after it, so a matching
    // step has the last word.
    if (atStep(GuideStep::Decoration) && subStep() == 1) {
        shopPanel->setTabAndScrollToid(ShopTab::Decorations, kGuideDecorationId, false);
    } else {
        const auto& remembered = PlayerDataManager::getInstance()->shopState;
        shopPanel->setTabAndScrollToid1(remembered.tab, remembered.offset);
    }
    if (atStep(GuideStep::FeedMill) && subStep() == 1) {
        shopPanel->setTabAndScrollToid(ShopTab::Buildings, ModelId::kFeedMill, false);
    }
    if (atStep(GuideStep::BuyAnimal2)) shopPanel->setTabAndScrollToid(ShopTab::Animals, ModelId::kChicken, false);
    if (atStep(GuideStep::NewerTask)) shopPanel->setTabAndScrollToid(ShopTab::Crops, ModelId::kLand, false);
    shopCatcher_->runAction(act::easeExponentialOut(act::moveTo(kSlideSeconds, {})));
}

void GameUILayer::slideShopOut() {
    // Saved while the panel still exists, so the next opening returns to the same tab and offset.
    PlayerDataManager::getInstance()->shopState = {shopPanel->currentTab(), shopPanel->scrollOffset()};
    shopCatcher_->runAction(act::sequence(act::easeExponentialOut(act::moveTo(kSlideSeconds, kClosedAt)),
                                          act::call([this] { shopCatcher_->removeAllChildren(); })));
}

// Looking at a tab clears the marks of its lines when the bar closes.
void GameUILayer::forgetNewItemsShown() {
    std::vector<int>& newIds = PlayerDataManager::getInstance()->newShopIds;
    if (newIds.empty() || !shopPanel) return;
    // Only the rows now in the item list are cleared; ids belonging to other tabs keep their mark.
    for (const ItemObject& line : shopPanel->itemList->rows) {
        if (!line.row) continue;
        if (const auto found = std::ranges::find(newIds, line.row->id); found != newIds.end()) newIds.erase(found);
    }
    resetShopNew();
}

// At most one pet and one animal are held at a time; a request while one of that kind is in hand
// is ignored.
void GameUILayer::createAnimal(int modelId) {
    auto* touches = BuildingTouchController::getInstance();
    if (ModelId::isPet(modelId)) {
        if (!touches->dragPet) touches->dragPet = holdOverMap(this, Pet::createPet(modelId, 0, 0));
    } else if (!touches->dragAnimal) {
        touches->dragAnimal = holdOverMap(this, AnimalBase::createAnimalModelID(modelId));
    }
}
