// From the scaffold over the gift box to the building in use.

#include "component/MovieClip.h"
#include "data/LayerManager.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/EffectLayer.h"
#include "map/objects/SynthetiseBuliding.h"

namespace {
constexpr char kConstructionTick[] = "construction";
constexpr Point kGiftBoxShift{-10, 40};
constexpr float kUnwrapSeconds = 1;
constexpr float kFadeInSeconds = 1.5f;

// The mine, the balloon base and the garden gate stand on every farm from the start, as sites.
bool isSite(int modelId) { return modelId >= ModelId::kMine && modelId <= ModelId::kGardenGate; }
}  // namespace

void SynthetiseBuliding::autoSetEstablish() {
    life_ = isSite(getModelId()) && buildingData.state < 1 ? Life::NotBuilt : Life::InUse;
}

int SynthetiseBuliding::getTotalEstablishTime() const { return configModel ? configModel->duration * 60 : 0; }

// Keeps the content size, on which the building's place depends.
void SynthetiseBuliding::hideSkin() {
    const Size size = getContentSize();
    removeMc();
    setSpriteFrame({});
    setContentSize(size);
}

void SynthetiseBuliding::startEstablishBuilding(int secondsLeft) {
    if (getModelId() == ModelId::kFireBalloon) NewbieGuideController::getInstance()->playJIanZaoReQiQiu();
    if (!scaffold_) {
        hideSkin();
        scaffold_ = add(Sprite::create("90126.png"), footprintPoint());
        scaffold_->setAnchorPoint(anchor::kBottom);
    }
    life_ = Life::UnderConstruction;
    establishEnd_ = Tools::getServerTimerAfter(secondsLeft);
    if (getTotalEstablishTime() == 0) return establishOverWaitStart();

    schedule(kConstructionTick, 1, [this] {
        if (Tools::getServerTimer() >= establishEnd_) establishOverWaitStart();
    });
}

void SynthetiseBuliding::updataEstablishTime(int secondsLeft) {
    establishEnd_ = Tools::getServerTimerAfter(secondsLeft);
    if (secondsLeft <= 0) unschedule(kConstructionTick);
}

void SynthetiseBuliding::establishOverWaitStart() {
    updataEstablishTime(0);
    removeChild(scaffold_);
    scaffold_.reset();
    if (!giftBox_) {
        hideSkin();
        giftBox_ = add(MovieClip::create("lihe"), footprintPoint() + kGiftBoxShift, 1);
    }
    life_ = Life::GiftBox;

    NewbieGuideController* guide = NewbieGuideController::getInstance();
    if (getModelId() == ModelId::kFireBalloon) guide->playJianZaoReQiQiuOver();
    if (getModelId() == ModelId::kMine) guide->playMineJiaoZaoOver();
    if (getModelId() == ModelId::kGardenGate) guide->playSecretGardenZaoOver();
    guide->playSynthetiseBulidingEstablishOver();
}

void SynthetiseBuliding::nowEstablishTouch() {
    if (!scaffold_) return;
    scaffold_->stopAllActions();
    scaffold_->setScale(1);
    const Action stretch = act::scaleBy(0.1f, 0.9f, 1.1f);
    scaffold_->runAction(act::sequence(stretch, stretch.reverse()));
}

void SynthetiseBuliding::startUseBuildnig() {
    const NewbieGuideController* guide = NewbieGuideController::getInstance();
    if (guide->isStep(GuideStep::BuyBreadHouse) || guide->isStep(GuideStep::Balloon) ||
        guide->isStep(GuideStep::Mine)) {
        LayerManager::getInstance()->buildingLayer->setNewbieGuideArrowVisible(false);
    }
    life_ = Life::Opening;
    selected_ = false;
    if (!giftBox_) return;

    if (isSite(getModelId())) buildingData.state = 1;
    newMC();
    setBuildingRCPoint(buildingData.currentRow, buildingData.currentColumn);
    giftBox_->setPosition(footprintPoint() + kGiftBoxShift);
    giftBox_->play(MovieClip::kOnceAndRemove);

    // Timers, not actions: picking the building up stops its actions.
    setCascadeOpacity(false);
    Node* skin = skinClip_ ? static_cast<Node*>(skinClip_) : this;
    skin->setOpacity(0);
    after(kUnwrapSeconds, [this, skin] {
        startBuildingFadeIN();
        skin->runAction(act::fadeIn(kFadeInSeconds));
    });
    after(kUnwrapSeconds + kFadeInSeconds, [this, skin] {
        skin->setOpacity(255);
        startBuildingFlashPlayOver();
    });
}

void SynthetiseBuliding::startBuildingFadeIN() {
    if (!configModel || configModel->exp <= 0) return;
    const Point from = getPosition() + Point{0, getBuildingRect().size.height / 2};
    LayerManager::getInstance()->effectLayer->increaseResourece(ItemId::kExperience, configModel->exp, from);
}

void SynthetiseBuliding::startBuildingFlashPlayOver() {
    life_ = Life::InUse;
    setCascadeOpacity(true);
    removeChild(giftBox_);
    giftBox_.reset();

    NewbieGuideController* guide = NewbieGuideController::getInstance();
    switch (getModelId()) {
        case ModelId::kFireBalloon: return guide->blloonStartUse(this);
        case ModelId::kBakery: return guide->playStartUserBreadHouse();
        case ModelId::kFeedMill: return guide->playStartUserSiLiaoChang();
        case ModelId::kMine: return guide->playMineJianUse();
        case ModelId::kGardenGate: return guide->playSecretGardenUse();
        default: return;
    }
}
