/*
 * Grows one crop at a time on a plot and pays for its harvest. A one-second countdown turns the
 * time left until ripeness into a state, and a changed state swaps the crop's picture. Planting
 * and restarting lead into that path, while ripenNow jumps to its end. Harvesting clears the plot
 * at once and pays later, after the clips, so the payment works on copied values. Selecting puts
 * enlarged grey copies behind the soil and the crop.
 */
#include "map/objects/Land.h"

#include "component/CommonTools.h"
#include "component/MovieClip.h"
#include "component/SpriteGrey.h"
#include "data/ConfigFileManager.h"
#include "data/OperationValidate.h"
#include "data/Tools.h"
#include "map/actions/OperateDataController.h"
#include "map/objects/ProductionQueue.h"

namespace {
constexpr Point kCropAt{65, 0};
constexpr float kHarvestScale = 0.6f;
constexpr float kSecondHarvestClipDelay = 0.1f;
constexpr char kCountdown[] = "countdown";

Action wobble(float scaleX, float scaleY) {
    const Action out = act::scaleBy(0.1f, scaleX, scaleY);
    return act::sequence(out, out.reverse());
}

// The picture in the grey look of a disabled button: the selected plot stands out darker.
Sprite* greyCopyOf(const Sprite* sprite, float scale) {
    SpriteGrey* copy = SpriteGrey::createSpFrameName(sprite->getPictureName());
    copy->openDisabled();
    copy->setAnchorPoint(sprite->getAnchorPoint());
    // The sprite's own x scale is kept in, so a turned soil at -1 gets a copy at -1.1 that is
    // mirrored too.
    copy->setScale(scale * sprite->getScaleX(), scale);
    return copy;
}
}  // namespace

// If the maximum were 4, then 1.5 stage lengths left would give 2.5, cut to 2. A growth time of
// less than one second per stage makes stageSeconds 0 and counts as ripe, which also avoids
// dividing by zero.
int Land::stateFor(double remaining, int growSeconds) {
    const int stageSeconds = growSeconds / cropStateMaxNum();
    if (remaining <= 0 || stageSeconds <= 0) return cropStateMaxNum();
    return std::max(0, static_cast<int>(cropStateMaxNum() - remaining / stageSeconds));
}

void Land::initSkin() {
    setPicture("empty.png");
    soil_ = Sprite::create(format("c%d.png", getModelId()));
    setContentSize(soil_->getContentSize());
    add(soil_, getContentSize().center())->setScaleX(facing());
}

const ConfigFileModel* Land::getItemModel() const { return Tools::getItem(cropId_); }

void Land::addCrop(int cropId, int ripeTime) {
    if (cropId < 1) return;
    // removeCrop zeroes cropId_, so the new id is stored after it; the growth time must be in
    // place before initCropStyle, which works out a state at once.
    removeCrop();
    cropId_ = cropId;
    growSeconds_ = itemSeconds(cropId);
    initCropStyle(ripeTime);
}

void Land::initCropStyle(int ripeTime) {
    crop_ = add(Sprite::create(), kCropAt);
    crop_->setAnchorPoint(anchor::kBottom);
    ripeTime_ = ripeTime;
    openCountdown();
}

void Land::useCropOwnTime() {
    ripeTime_ = Tools::getServerTimer() + growSeconds_;
    openCountdown();
}

void Land::ripenNow() {
    closeCountdown();
    ripeTime_ = 0;
    changeState(cropStateMaxNum());
}

void Land::openCountdown() {
    // changeState skips a state equal to the remembered one, so that memory is cleared before the
    // update.
    cropState_ = kEmpty;
    updataTime();
    if (!whetherCanHarvest() && OperationValidate::validataNowSceneMe()) {
        schedule(kCountdown, 1, [this] { updataTime(); });
    }
}

void Land::closeCountdown() { unschedule(kCountdown); }

void Land::updataTime() {
    changeState(stateFor(Tools::getSystemTimeDifference(ripeTime_), growSeconds_));
    if (whetherCanHarvest()) closeCountdown();
}

void Land::changeState(int state) {
    if (!crop_ || state == cropState_) return;
    cropState_ = state;
    // State 0 shows picture 1, state 1 picture 2, and so on; a state outside the range falls back
    // to picture 1.
    const int frame = state >= 1 && state <= cropStateMaxNum() ? state + 1 : 1;
    crop_->setPicture(format("%d_%d.png", cropId_, frame));
    crop_->stopAllActions();
    crop_->setScale(1);
    if (whetherCanHarvest()) bounceRipeCrop();
    if (highlight_) highlight_->setSpriteFrame(crop_->getSpriteFrame());
}

void Land::bounceRipeCrop() {
    // Three wobbles take 0.6 seconds, then the crop rests for 5. The random wait before the first
    // keeps ripe plots from bouncing in step.
    const Action bounce = act::repeatForever(
        act::sequence(wobble(1.05f, 0.95f), wobble(0.95f, 1.05f), wobble(1.05f, 0.95f), act::delay(5)));
    crop_->runAction(act::sequence(act::delay(static_cast<float>(randomInt(0, 9))),
                                   act::call([crop = crop_.get(), bounce] { crop->runAction(bounce); })));
}

void Land::removeCrop() {
    closeCountdown();
    removeChild(crop_);
    removeChild(highlight_);
    crop_.reset();
    highlight_.reset();
    cropId_ = 0;
    cropState_ = kEmpty;
}

int Land::harvestCrop() {
    // Id and experience are read before removeCrop clears the id they depend on.
    const int cropId = cropId_;
    const int exp = getItemModel() ? getItemModel()->exp : 0;
    CommonTools::playSoundEffect("cutting_crop_1.mp3");
    removeCrop();

    if (MovieClip* first = addHarvestClip(cropId, false)) first->play(MovieClip::kOnceAndRemove);
    after(kSecondHarvestClipDelay, [this, cropId, exp] {
        MovieClip* second = addHarvestClip(cropId, true);
        if (!second) return payHarvest(cropId, exp);
        second->playCallback = [this, cropId, exp, second] {
            // Paying comes before removal, which may destroy the clip and this callback with it.
            payHarvest(cropId, exp);
            second->removeFromParent();
        };
        second->play(MovieClip::kOnce);
    });
    return exp;
}

MovieClip* Land::addHarvestClip(int cropId, bool mirrored) {
    const auto data = ConfigFileManager::getInstance()->getShouHuoMcData(cropId);
    if (!data) return nullptr;
    MovieClip* clip = MovieClip::create();
    clip->setMovieClipData(data);
    clip->setAnchorPoint(anchor::kBottomLeft);
    clip->setScale(mirrored ? -kHarvestScale : kHarvestScale, kHarvestScale);
    const Size size = clip->getClipSize() * kHarvestScale;
    // A mirrored clip reaches left of its anchor, so its x is moved right by the width: scaled to
    // 60 wide, it stands at 115 and covers 55 to 115.
    return add(clip, mirrored ? Point{55 + size.width, 20 + size.height} : Point{20, 35 + size.height});
}

void Land::payHarvest(int cropId, int exp) {
    const Point centre = getPosition() + getBuildingRect().size.center();
    const Point onScreen = getParent() ? getParent()->convertToWorldSpace(centre) : centre;
    OperateDataController::getInstance()->playerIncreaseResourceAndItem(ItemId::kExperience, exp, cropId,
                                                                        kCropsPerHarvest, centre, onScreen);
}

Rect Land::getBuildingRect() const {
    const Size size = crop_ ? crop_->getContentSize() : getContentSize();
    return {-size.width / 2, 0, size.width, size.height};
}

bool Land::containsTouchLocation(Point point, const Touch*) { return getBuildingRect().contains(point); }

void Land::rotataion() {
    BuildingBase::rotataion();
    soil_->setScaleX(facing());
}

void Land::playSelectEffect() {
    // Existing copies are kept, so selecting twice does not stack them.
    if (!outline_) outline_ = add(greyCopyOf(soil_, 1.1f), soil_->getPosition(), -10);
    if (crop_ && !highlight_) highlight_ = add(greyCopyOf(crop_, 1.03f), kCropAt, -11);
    CommonTools::playSoundEffect("crops_seeding_1.mp3");
}

void Land::playNotSelectEffect() {
    removeChild(outline_);
    removeChild(highlight_);
    outline_.reset();
    highlight_.reset();
}
