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
constexpr Point kClosedAt{-600, 0};
constexpr float kSlideSeconds = 0.2f;
constexpr Point kAboveShopButton{50, 110};

struct ShopLine {
    int tab;
    int modelId;
};

// The line that the running guide step wants the player to buy, if any.
std::optional<ShopLine> guidedLine() {
    NewbieGuideController& guide = *NewbieGuideController::getInstance();
    const int subStep = guide.getNewbieGuideNowSingleStepIndex();
    const bool hasBakery = MapDataManager::getInstance()->firstBuildingOf(ModelId::kBakery);
    if (guide.isStep(GuideStep::BuyAnimal) || guide.isStep(GuideStep::BuyAnimal2)) {
        return ShopLine{ShopTab::Animals, ModelId::kChicken};
    }
    if (guide.isStep(GuideStep::BuyBreadHouse) && !hasBakery) return ShopLine{ShopTab::Buildings, ModelId::kBakery};
    if (guide.newbieGuideBuySiLiaoChang()) return ShopLine{ShopTab::Buildings, ModelId::kFeedMill};
    if (guide.newbieGuideNowIsBuyNewLand() || (guide.isStep(GuideStep::NewerTask) && subStep == 2)) {
        return ShopLine{ShopTab::Crops, ModelId::kLand};
    }
    if (guide.isStep(GuideStep::Decoration) && subStep <= 1) return ShopLine{ShopTab::Decorations, kGuideDecorationId};
    return std::nullopt;
}

template <class Figure>
Figure* holdOverMap(GameUILayer* hud, Figure* figure) {
    if (!figure) return nullptr;
    figure->setScale(LayerManager::getInstance()->dragScaleLayer->getScale());
    hud->addChild(figure);
    figure->canBePlaced(false);
    return figure;
}
}  // namespace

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
    if (!NewbieGuideController::getInstance()->newbieGUideLegalOperationUI(GuideHudCode::Shop)) return;
    if (!shopIsOpen && guidedLine()) return shopOpen();
    if (shopCatcher_->getRunningActionCount() == 0) shopStateHandler(!shopIsOpen);
}

void GameUILayer::shopOpen() {
    shopStateHandler(true);
    newbieGuideUIArrowInvisible();
    stopTwinkle(shopButton);
}

void GameUILayer::shopOpenAt(int tab, int modelId, bool onlyFlash) {
    shopOpen();
    shopPanel->setTabAndScrollToid(tab, modelId, onlyFlash);
}

void GameUILayer::closeShopPanel() {
    shopStateHandler(false);
    if (guidedLine()) newbieGuideUIArrowVisible(kAboveShopButton);
}

void GameUILayer::shopStateHandler(bool open) {
    if (open == shopIsOpen) return;
    shopIsOpen = open;
    shopCatcher_->setTouchsEnabled(open);
    shopCatcher_->stopAllActions();
    if (open) {
        slideShopIn();
    } else {
        slideShopOut();
        if (guidedLine()) twinkle(shopButton);
    }
}

void GameUILayer::slideShopIn() {
    customEvents().dispatch(events::kCloseBuildingMenuAndProgress);
    newbieGuideUIArrowInvisible();
    shopCatcher_->removeAllChildren();  // the bar that is still sliding out
    shopPanel = shopCatcher_->add(ShopPanel::create());
    if (const auto line = guidedLine()) {
        shopPanel->setTabAndScrollToid(line->tab, line->modelId, line->tab == ShopTab::Decorations);
    } else {
        const auto& remembered = PlayerDataManager::getInstance()->shopState;
        shopPanel->setTabAndScrollToid1(remembered.tab, remembered.offset);
    }
    shopCatcher_->runAction(act::easeExponentialOut(act::moveTo(kSlideSeconds, {})));
    if (auto* touches = BuildingTouchController::getInstance(); touches->isDragging) touches->buildingStopDrag();
}

void GameUILayer::slideShopOut() {
    forgetNewItemsShown();
    PlayerDataManager::getInstance()->shopState = {shopPanel->currentTab(), shopPanel->scrollOffset()};
    shopCatcher_->runAction(act::sequence(act::easeExponentialOut(act::moveTo(kSlideSeconds, kClosedAt)),
                                          act::call([this] { shopCatcher_->removeAllChildren(); })));
}

void GameUILayer::forgetNewItemsShown() {
    std::vector<int>& newIds = PlayerDataManager::getInstance()->newShopIds;
    for (int seen : shopPanel->itemList->shownNewIds) {
        if (const auto found = std::ranges::find(newIds, seen); found != newIds.end()) newIds.erase(found);
    }
    resetShopNew();
}

void GameUILayer::createAnimal(int modelId) {
    auto* touches = BuildingTouchController::getInstance();
    if (ModelId::isPet(modelId)) {
        if (!touches->dragPet) touches->dragPet = holdOverMap(this, Pet::createPet(modelId, 0, 0));
    } else if (!touches->dragAnimal) {
        touches->dragAnimal = holdOverMap(this, AnimalBase::createAnimalModelID(modelId));
    }
}
