/*
 * Shows an obstacle, as a picture or a clip, and plays its clearing. Sounds, the mascot's action
 * and its standing height come from one table keyed by model id. Removal runs in two parts:
 * removeBuilding swaps the skin for a one-time clip, and when that clip ends leaveMap hands the
 * object to OperateDataController. If there is no removal clip, the second part does not happen
 * and the caller learns this from the false result.
 */
#include "map/objects/DisorderBuilding.h"

#include "component/CommonTools.h"
#include "component/MovieClip.h"
#include "data/ConfigFileManager.h"
#include "data/LayerManager.h"
#include "data/Tools.h"
#include "map/actions/OperateDataController.h"
#include "map/layers/BuildingLayer.h"

namespace {
constexpr int kSwayingTree = 60006;
constexpr int kNoMascotAction = 0;

struct ObstacleKind {
    int modelId;
    const char* selectSound;
    const char* removeSound;
    int mascotAction;
    float mascotDrop;  // how much lower the figure stands
};

constexpr ObstacleKind kOtherKind{0, "shumu1.mp3", "kanfa2.mp3", kNoMascotAction, 0};
constexpr std::array<ObstacleKind, 6> kKinds{{
    {60001, "shumu1.mp3", "small_pine_axe_fall_01.mp3", 8, 0},
    {60002, "shumu1.mp3", "big_pine_saw_fall_01.mp3", 9, 0},
    {60003, "shitou.mp3", "rock_deto_blast_01.mp3", 5, 0},
    {60004, "shitou.mp3", "rock_deto_blast_01.mp3", 6, 30},
    {60005, "nitang1.mp3", "nitang2.mp3", 7, 30},
    {60006, "shumu1.mp3", "big_pine_saw_fall_01.mp3", 9, 0},
}};

const ObstacleKind& kindOf(int modelId) {
    const auto found = std::ranges::find(kKinds, modelId, &ObstacleKind::modelId);
    // An unlisted model gets the default sounds and no mascot action.
    return found != kKinds.end() ? *found : kOtherKind;
}
}  // namespace

void DisorderBuilding::initSkin() {
    if (!configModel || configModel->isEffect != 1) return BuildingBase::initSkin();
    hasClipSkin = true;
    skinClip_ = add(MovieClip::create());
    skinClip_->setMovieClipDataByName(format("%d", getModelId()));
    if (getModelId() != kSwayingTree) return;
    skinClip_->playOverEvent = false;
    // Each finished sway books the next one, so the tree keeps moving at irregular intervals.
    skinClip_->playCallback = [this] { swayLater(); };
    swayLater();
}

void DisorderBuilding::swayLater() {
    // A random pick of 12 gives a delay of (12 + 10) / 1.1 = 20.
    skinClip_->play_delay(static_cast<float>(Tools::pxRandom(50) + 10) / 1.1f, MovieClip::kOnce);
}

Rect DisorderBuilding::getBuildingRect() const {
    if (removed) return {};
    return skinClip_ ? clipRectOf(skinClip_) : Rect{{}, getContentSize()};
}

void DisorderBuilding::playSelectEffect() {
    BuildingBase::playSelectEffect();
    CommonTools::playSoundEffect(kindOf(getModelId()).selectSound);
}

bool DisorderBuilding::removeBuilding() {
    BuildingBase::removeBuilding();
    const ObstacleKind& kind = kindOf(getModelId());
    CommonTools::playSoundEffect(kind.removeSound);
    if (BuildingLayer* layer = LayerManager::buildings(); layer && kind.mascotAction != kNoMascotAction) {
        // For model 60004 on 2 columns and 2 rows, x is -60 * 2 = -120 and y is 30 * 2 - 30 = 30.
        const Point beside{-60 * buildingData.columns, 30.f * static_cast<float>(buildingData.rows) - kind.mascotDrop};
        layer->mascotExecutionStateAction(kind.mascotAction, getPosition() + beside);
    }

    const auto removal = ConfigFileManager::getInstance()->getMcDataByName(format("%d_remove", getModelId()));
    if (!removal) return false;
    // The old skin goes before the removal clip is added, and the reset makes getBuildingRect fall
    // back to the content size.
    setPicture("empty.png");
    removeChild(skinClip_);
    skinClip_.reset();

    MovieClip* clip = add(MovieClip::create());
    clip->setMovieClipData(removal);
    clip->playOverEvent = false;
    clip->playCallback = [this] { leaveMap(); };
    clip->play(MovieClip::kOnce);
    return true;
}

void DisorderBuilding::leaveMap() {
    const Point from = getPosition() + Point{0, getBuildingRect().size.height / 2};
    OperateDataController::getInstance()->finishRemoval(this, from);
}
