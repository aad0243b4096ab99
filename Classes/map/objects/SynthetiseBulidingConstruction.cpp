// From the scaffold over the gift box to the building in use.

#include "component/MovieClip.h"
#include "data/ConfigFileManager.h"
#include "data/LayerManager.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/layers/EffectLayer.h"
#include "map/objects/SynthetiseBuliding.h"

namespace {
constexpr char kConstructionTick[] = "construction";
constexpr char kScaffoldPicture[] = "90126.png";
constexpr Point kGateScaffoldAt{-50, 75};  // less the drawing offset's y
constexpr Point kGiftBoxFromOffset{-10, 40};
constexpr Point kBaseGiftBoxAt{56, 0};
constexpr Point kMineGiftBoxShift{50, -18};  // from the drawing offset
constexpr Point kGateGiftBoxAt{-50, 50};
constexpr Point kMineOpenedGiftBoxShift{5, -18};  // from the drawing offset
constexpr Point kGateOpenedGiftBoxAt{358, 50};
constexpr Point kBaseOpenedGiftBoxFrom{150, 14};  // less the drawing offset
constexpr float kUnwrapSeconds = 1;
constexpr float kFadeInSeconds = 1.5f;

// The mine, the balloon base and the garden gate stand on every farm from the start, as sites.
bool isSite(int modelId) { return modelId >= ModelId::kMine && modelId <= ModelId::kGardenGate; }
}  // namespace

// A site whose state is below 1 waits to be built. Every other building, and a site already at
// state 1, is in use at once.
void SynthetiseBuliding::autoSetEstablish() {
    life_ = isSite(getModelId()) && buildingData.state < 1 ? Life::NotBuilt : Life::InUse;
    if (getModelId() == ModelId::kGardenGate && life_ == Life::NotBuilt) logLine("aaaaaa");
}

// The row's duration is in minutes, so 5 gives 300 seconds. Without a row the result is 0, which
// startEstablishBuilding treats as nothing to wait for.
int SynthetiseBuliding::getTotalEstablishTime() const { return configModel ? configModel->duration * 60 : 0; }

// Puts up the scaffold and starts the wait. A repeated call keeps the scaffold that stands and
// only sets the end time and the tick again.
void SynthetiseBuliding::startEstablishBuilding(int secondsLeft) {
    if (getModelId() == ModelId::kFireBalloon) NewbieGuideController::getInstance()->playJIanZaoReQiQiu();
    if (!scaffold_) {
        removeMc();
        // Only the building goes transparent: the scaffold over it stays.
        setCascadeOpacity(false);
        setOpacity(0);
        const Point offset{buildingData.offsetX, buildingData.offsetY};
        // The sprite is a child of the building, so the drawing offset is taken back out. With an
        // offset of (-60, 20) `at` is (60, -20) and the scaffold stands at (120, -20), its x
        // doubled; the gate's stands at (-50, 55).
        const Point at = getModelId() == ModelId::kGardenGate ? kGateScaffoldAt - Point{0, offset.y} : offset * -1;
        scaffold_ =
            add(Sprite::create(kScaffoldPicture), getModelId() == ModelId::kGardenGate ? at : Point{2 * at.x, at.y});
        scaffold_->setAnchorPoint(anchor::kBottom);
    }
    if (skinClip_) skinClip_->setVisible(false);
    life_ = Life::UnderConstruction;
    // The end is kept as a server time and the tick compares it with the clock, so late or missed
    // ticks do not lengthen the construction.
    establishEnd_ = Tools::getServerTimerAfter(secondsLeft);
    // The total time decides here, not `secondsLeft`: a building that takes no time goes straight
    // to its gift box and no tick is started.
    if (getTotalEstablishTime() == 0) return establishOverWaitStart();

    schedule(kConstructionTick, 1, [this] {
        if (Tools::getServerTimer() >= establishEnd_) establishOverWaitStart();
    });
}

void SynthetiseBuliding::updataEstablishTime(int secondsLeft) {
    establishEnd_ = Tools::getServerTimerAfter(secondsLeft);
    // A positive value only moves the end for a tick that is already running; it does not start
    // one.
    if (secondsLeft <= 0) unschedule(kConstructionTick);
}

// Runs before the gift box of the mine or the gate is placed, and again when the mine opens, so
// that `buildingData` is read with the configured offset.
void SynthetiseBuliding::rereadOffset() {
    setBuildingOffestXY(ConfigFileManager::getInstance()->getBuildingOffset(getModelId()));
}

void SynthetiseBuliding::establishOverWaitStart() {
    // Stops the tick first, or it would call this method again every second.
    updataEstablishTime(0);
    removeChild(scaffold_);
    scaffold_.reset();
    NewbieGuideController* guide = NewbieGuideController::getInstance();
    if (getModelId() == ModelId::kFireBalloon) guide->playJianZaoReQiQiuOver();
    if (getModelId() == ModelId::kMine) guide->playMineJiaoZaoOver();
    if (getModelId() == ModelId::kGardenGate) guide->playSecretGardenZaoOver();
    // The box is made once, so a repeated call neither adds a second box nor changes the skin.
    if (!giftBox_) {
        removeMc();
        const Point offset{buildingData.offsetX, buildingData.offsetY};
        // The general place, with the offset taken out: (-60, 20) gives (50, 20). The three sites
        // replace it below.
        giftBox_ = add(MovieClip::create("lihe"), kGiftBoxFromOffset - offset);
        setPicture("empty.png");
        if (getModelId() == ModelId::kFireBalloon) giftBox_->setPosition(kBaseGiftBoxAt);
        if (getModelId() == ModelId::kMine) {
            rereadOffset();
            giftBox_->setPosition(Point{buildingData.offsetX, buildingData.offsetY} + kMineGiftBoxShift);
        }
        if (getModelId() == ModelId::kGardenGate) {
            rereadOffset();
            giftBox_->setPosition(kGateGiftBoxAt);
        }
    }
    guide->playSynthetiseBulidingEstablishOver();
    life_ = Life::GiftBox;
}

void SynthetiseBuliding::nowEstablishTouch() {
    if (!scaffold_) return;
    scaffold_->stopAllActions();
    // scaleBy is relative, so a quick second touch has to start from scale 1 again; from a height
    // of 1.1 it would stretch to 1.21.
    scaffold_->setScale(1);
    const Action stretch = act::scaleBy(0.1f, 0.9f, 1.1f);
    scaffold_->runAction(act::sequence(stretch, stretch.reverse()));
}

// Unwraps the gift box, chooses the finished skin beneath it and fades that in. The gift box stays
// until startBuildingFlashPlayOver, which ends the opening.
void SynthetiseBuliding::startUseBuildnig() {
    // The brand figure stays in sight while the guide's bread house, balloon base or mine opens: nothing would show
    // it again, and the guide's next words come in its bubble.
    life_ = Life::Opening;
    selected_ = false;
    if (!giftBox_) return;

    // Takes back the transparency that startEstablishBuilding gave the building.
    setOpacity(255);
    giftBox_->play(MovieClip::kOnceAndRemove);
    // Has to come before the skin is chosen: the clip names contain the state, and the branches
    // for the mine and the gate ask for at least 1.
    if (isSite(getModelId())) buildingData.state = 1;
    if (effectKind() != 0) {
        newMC();
    } else if (getModelId() == ModelId::kMine && buildingData.state >= 1) {
        // The mine's effect kind is 0 here, so newMC would give it a still picture; its clip is
        // added by hand.
        addSkinClip();
        recoveryNormalState();
        rereadOffset();
        setPicture("empty.png");
        giftBox_->setPosition(Point{buildingData.offsetX, buildingData.offsetY} + kMineOpenedGiftBoxShift);
    } else if (getModelId() == ModelId::kGardenGate && buildingData.state >= 1) {
        setPicture(format("b%d_%d.png", getModelId(), buildingData.state));
        giftBox_->setPosition(kGateOpenedGiftBoxAt);
    } else if (getModelId() == ModelId::kFireBalloon) {
        showSkinPicture();
        giftBox_->setPosition(kBaseOpenedGiftBoxFrom - Point{buildingData.offsetX, buildingData.offsetY});
    } else {
        setPicture(format("b%d_%d.png", getModelId(), std::max(buildingData.state, 0)));
    }

    // Timers, not actions: picking the building up stops its actions.
    Node* skin = skinClip_ ? static_cast<Node*>(skinClip_) : this;
    // The clip fades if there is one, otherwise the building itself. In the second case the gift
    // box stays visible because startEstablishBuilding turned the opacity cascade off.
    skin->setOpacity(0);
    after(kUnwrapSeconds, [this, skin] {
        startBuildingFadeIN();
        skin->runAction(act::fadeIn(kFadeInSeconds));
    });
    after(kUnwrapSeconds + kFadeInSeconds, [this, skin] {
        // Comes 1 + 1.5 = 2.5 seconds after the start. The full opacity is set outright, since a
        // fade that was stopped halfway would leave the skin pale.
        skin->setOpacity(255);
        startBuildingFlashPlayOver();
    });
}

// Lets the experience for building fly up from half the skin's height above the building's
// position. A row without experience shows nothing.
void SynthetiseBuliding::startBuildingFadeIN() {
    if (!configModel || configModel->exp <= 0) return;
    const float height = skinClip_ ? skinClip_->getClipSize().height : getContentSize().height;
    const Point from = getPosition() + Point{0, height / 2};
    LayerManager::getInstance()->effectLayer->increaseResourece(ItemId::kExperience, configModel->exp, from);
}

void SynthetiseBuliding::startBuildingFlashPlayOver() {
    // The building is in use before the guide hears of it, so a guide step that asks for its state
    // finds InUse.
    life_ = Life::InUse;
    // Children follow the building's opacity again, now that the scaffold is gone and the gift box
    // is about to go.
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
