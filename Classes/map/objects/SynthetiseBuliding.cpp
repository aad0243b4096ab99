// The skin, the touch test and the order board's signs.

#include "map/objects/SynthetiseBuliding.h"

#include "component/CommonTools.h"
#include "component/MovieClip.h"
#include "data/GameEvents.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "trade/orders/DingDanData.h"

namespace {
// The row's "isEffect": 1 is a clip that moves only while the building works.
constexpr int kAlwaysLoops = 2;
// Idle and production both show the clip of variant 1 for this kind.
constexpr int kOneClip = 3;

// Both are the variant that playSkinClipOnce appends to the model id in the clip's name.
constexpr int kSelectClip = 0;
constexpr int kDeselectClip = 1;

// The garden gate's own touch tests while it is built.
constexpr Point kGateScaffoldTouchShift{150, 0};
constexpr Point kGateGiftBoxTouchShift{70, -50};
constexpr Rect kGateScaffoldRect{278, 23, 0, 100};

constexpr Point kSignsAt{50, 140};
constexpr int kSignsPerRow = 3;
constexpr char kShortSign[] = "ui_31011_gap.png";
constexpr char kReadySign[] = "ui_31011_right.png";

// Null means no sign, for an order whose reset time still lies ahead. Otherwise one item below its
// wanted count, say 3 of 4, is enough for the short sign. An order without items counts as ready,
// since any_of over nothing is false.
const char* signOf(const DingDanData& order) {
    if (Tools::getSystemTimeDifference(order.getResetTime()) > 0) return nullptr;
    const auto isShort = [](const auto& wanted) { return Tools::getItemNumById(wanted.itemId) < wanted.count; };
    return std::ranges::any_of(order.items, isShort) ? kShortSign : kReadySign;
}
}  // namespace

void SynthetiseBuliding::initSkin() {
    // Only a building with a positive id joins the shared list of production buildings, and only
    // such a mailbox listens for the mail events.
    if (getOnlyId() > 0) {
        MapDataManager::getInstance()->productionBuildingIds.push_back(getOnlyId());
        if (getModelId() == ModelId::kMailbox) {
            listen(events::kPlayEmailFlash, [this] { playEmialEffect(); });
            listen(events::kCloseEmailFlash, [this] { closeEmialEffect(); });
        }
    }
    newMC();
}

// Kind 0, which a building without a config row also gets, has a still picture and no clip. For
// the others recoveryNormalState must come first: it chooses the clip that is then looped or set
// to its first frame.
void SynthetiseBuliding::newMC() {
    if (effectKind() == 0) return showSkinPicture();
    if (!skinClip_) addSkinClip();
    recoveryNormalState();
    if (effectKind() == kAlwaysLoops) skinClip_->play(MovieClip::kLoop);
    if (effectKind() == kOneClip) skinClip_->setCurrentFrame(0);
}

void SynthetiseBuliding::addSkinClip() {
    hasClipSkin = true;
    skinClip_ = add(MovieClip::create());
    skinClip_->setCascadeColor(true);
    skinClip_->setCascadeOpacity(true);
    skinClip_->playOverEvent = false;
}

// The reference is cleared along with the child, because the other methods take a set `skinClip_`
// to mean that the clip is the building's skin.
void SynthetiseBuliding::removeMc() {
    removeChild(skinClip_);
    skinClip_.reset();
}

void SynthetiseBuliding::showSkinPicture() {
    // The gate has picture 1 whatever its state, and a negative state is drawn as 0.
    const int state = getModelId() == ModelId::kGardenGate ? 1 : std::max(buildingData.state, 0);
    setPicture(format("b%d_%d.png", getModelId(), state));
}

void SynthetiseBuliding::showClip(const std::string& name) {
    skinClip_->stop();
    // A callback left from a one-shot clip must not run for the next one, so playSkinClipOnce sets
    // its own only after this call.
    skinClip_->playCallback = nullptr;
    skinClip_->setMovieClipDataByName(name);
    skinClip_->setScaleX(facing());
}

// Shows the idle look: the last frame of the variant's clip, standing still. `producing_` is
// cleared even without a clip, so that a one-shot clip ending later does not go back to the
// production loop.
void SynthetiseBuliding::recoveryNormalState() {
    producing_ = false;
    if (!skinClip_) return;
    int variant = buildingData.state;
    if (getModelId() == ModelId::kGardenGate || getModelId() == ModelId::kCapsuleMachine) variant = 0;
    if (effectKind() == kOneClip) variant = 1;

    showClip(format("%d_%d", getModelId(), variant));
    skinClip_->setCurrentFrame(skinClip_->totalFrames() - 1);
}

void SynthetiseBuliding::playProductionLoop() {
    if (!skinClip_) return;
    // Tells a select or deselect clip that ends later to return to the loop.
    producing_ = true;
    std::string name = format("%d", getModelId());
    if (getModelId() == kSmallWorkshop || effectKind() == kOneClip) {
        name += "_1";
    } else if (getModelId() == ModelId::kGardenGate) {
        name += "_0";
    }
    showClip(name);
    skinClip_->play(MovieClip::kLoop);
}

void SynthetiseBuliding::playSkinClipOnce(int variant) {
    showClip(format("%d_%d", getModelId(), variant));
    skinClip_->playCallback = [this] {
        // showClip clears `playCallback`, so the switch is put off instead of being made inside
        // that very callback.
        after(0, [this] {
            // By now production may have ended, the skin may be gone, or another clip may have
            // started; each of these must be left as it is.
            if (!producing_ || !skinClip_ || skinClip_->isPlaying()) return;
            showClip(format("%d", getModelId()));
            skinClip_->play(MovieClip::kLoop);
        });
    };
    skinClip_->play(MovieClip::kOnce);
}

void SynthetiseBuliding::playEmialEffect() {
    if (!skinClip_) return;
    showClip(format("%d_%d_%d", getModelId(), buildingData.state, effectKind()));
    skinClip_->play(MovieClip::kLoop);
}

// The clip is set but not played, so the mailbox stands still again.
void SynthetiseBuliding::closeEmialEffect() {
    if (skinClip_) showClip(format("%d_%d", getModelId(), buildingData.state));
}

void SynthetiseBuliding::playSelectEffect() {
    BuildingBase::playSelectEffect();
    const bool hasSelectClip =
        getModelId() != kSmallWorkshop && getModelId() != ModelId::kMine && effectKind() != kAlwaysLoops;
    if (skinClip_ && hasSelectClip) {
        playSkinClipOnce(kSelectClip);
        // Remembers that the select clip was played, so that the deselect clip follows only then.
        selected_ = true;
    }
    CommonTools::playSoundEffect(queue.items.empty() ? "tap_building.mp3" : "tap_sns_building.mp3");
}

void SynthetiseBuliding::playNotSelectEffect() {
    BuildingBase::playNotSelectEffect();
    // The exchange clears the flag in the same step, so a second deselect plays nothing.
    if (std::exchange(selected_, false) && skinClip_) playSkinClipOnce(kDeselectClip);
}

void SynthetiseBuliding::setOrderFormView() {
    std::vector<const char*> signs;
    for (const auto& order : PlayerDataManager::getInstance()->orderList) signs.push_back(signOf(*order.get()));
    // This compares addresses, not texts. It works because signOf answers only null or one of the
    // two constant arrays; a sign from another source would have to keep to that. Unchanged signs
    // leave the sprites alone.
    if (signs == orderSigns_) return;
    orderSigns_ = signs;

    if (!signHolder_) signHolder_ = add(Node::create(), kSignsAt);
    signHolder_->removeAllChildren();
    // The short sign's size sets the spacing for both kinds.
    const Size size = picture(kShortSign).size;
    for (size_t i = 0; i < signs.size(); ++i) {
        // The index still counts an order without a sign, so its place stays empty and the others
        // do not move up.
        if (!signs[i]) continue;
        const auto column = static_cast<float>(i % kSignsPerRow);
        const auto row = static_cast<float>(i / kSignsPerRow);
        // Each column stands 16 higher than the one before. With a 40 by 30 sign, index 4 is
        // column 1 of row 1 and lands at x 47, y 16 - 28 = -12.
        signHolder_->add(Sprite::create(signs[i]), {column * (size.width + 7), 16 * column - row * (size.height - 2)});
    }
}

void SynthetiseBuliding::setBuildingRCPoint(int row, int column) {
    BuildingBase::setBuildingRCPoint(row, column);
    // The icons of finished items belong to another layer and do not move with the building, so
    // they are placed anew.
    placeIcons();
}

bool SynthetiseBuliding::containsTouchLocation(Point point, const Touch* touch) {
    // The gate's scaffold is tested with the raw touch location instead of `point`; without a
    // touch the base class decides.
    if (getModelId() == ModelId::kGardenGate && life_ == Life::UnderConstruction && scaffold_ && touch) {
        const Point inScaffold = scaffold_->convertToNodeSpace(touch->location) - kGateScaffoldTouchShift;
        return scaffold_->getBoundingBox().contains(inScaffold);
    }
    if (getModelId() == ModelId::kGardenGate && life_ == Life::GiftBox) {
        return giftBox_ && getBuildingRect().contains(point + kGateGiftBoxTouchShift);
    }
    return BuildingBase::containsTouchLocation(point, touch);
}

// The first one present decides: skin clip, scaffold, gift box, then the base class's own
// rectangle.
Rect SynthetiseBuliding::getBuildingRect() const {
    if (skinClip_) return clipRectOf(skinClip_);
    if (scaffold_) {
        if (getModelId() == ModelId::kMine || getModelId() == ModelId::kFireBalloon) return {{}, getContentSize()};
        if (getModelId() == ModelId::kGardenGate) return kGateScaffoldRect;
        const Size size = scaffold_->getContentSize();
        // The rectangle begins half a scaffold's width to the right.
        return {{size.width / 2, 0}, size};
    }
    return giftBox_ ? clipRectOf(giftBox_) : BuildingBase::getBuildingRect();
}

BuildingInteractData SynthetiseBuliding::openDrag() {
    const BuildingInteractData data = BuildingBase::openDrag();
    if (skinClip_) {
        // The clip's own flash marks the dragged building, so actions on the building itself are
        // stopped. It lasts until closeDrag.
        stopAllActions();
        skinClip_->setFlash(true);
    }
    return data;
}

bool SynthetiseBuliding::closeDrag() {
    BuildingBase::closeDrag();
    if (skinClip_) skinClip_->setFlash(false);
    // The answer is false whatever the base class returned.
    return false;
}

void SynthetiseBuliding::rotataion() {
    BuildingBase::rotataion();
    // The clip carries its own scale and has to be turned separately.
    if (skinClip_) skinClip_->setScaleX(facing());
}

// The skin clip flashes by itself, so the building keeps no tint loop of its own.
bool SynthetiseBuliding::twinkleAction() {
    BuildingBase::twinkleAction();
    stopAllActions();
    return true;
}
