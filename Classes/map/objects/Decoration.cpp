/*
 * Draws ornaments and keeps connecting pieces joined to their neighbours. A joint is a clip frame
 * worked out from the cells at row - 1 and column - 1, so a change on one cell matters to the
 * piece there and to the pieces at row + 1 and column + 1. Placing, moving, dropping and returning
 * a piece therefore end in the same two steps: refresh those neighbours, then the piece itself.
 * Toys use the same clip but are started and stopped through public methods.
 */
#include "map/objects/Decoration.h"

#include "component/MovieClip.h"
#include "data/MapDataManager.h"

namespace {
constexpr int kJoinedByRow = 1;
constexpr int kJoinedByColumn = 2;

int valueAt(GridCell cell) { return MapDataManager::getInstance()->getMapValue(cell.row, cell.column); }

bool isClosed(GridCell cell) { return valueAt(cell) == MapDataManager::kClosedCell; }

Decoration* decorationAt(GridCell cell) {
    return dynamic_cast<Decoration*>(MapDataManager::getInstance()->getMapMaterial(valueAt(cell)));
}

GridCell cellOf(const BuildingBase* building) {
    return {building->buildingData.currentRow, building->buildingData.currentColumn};
}
}  // namespace

Decoration* Decoration::toyAt(GridCell cell) {
    Decoration* decoration = decorationAt(cell);
    if (!decoration) return nullptr;
    logLine("effect id =   %d", decoration->effectKind_);
    return decoration->effectKind_ == kToy ? decoration : nullptr;
}

void Decoration::initSkin() {
    // Without an effect the base class draws the skin and clip_ stays null, which is why the later
    // methods test clip_ before using it.
    if (!configModel || configModel->isEffect < 1) return BuildingBase::initSkin();
    effectKind_ = configModel->isEffect;
    hasClipSkin = true;
    clip_ = add(MovieClip::create());
    clip_->setCascadeColor(true);
    clip_->setCascadeOpacity(true);
    clip_->setMovieClipDataByName(format("%d", getModelId()));
    clip_->setScaleX(facing());
    if (effectKind_ == kLooping) clip_->play(MovieClip::kLoop);
    setContentSize({0, clip_->getClipSize().height});
    detectionUpperBuilding(cellOf(this), nullptr);
    detectionUpdataSpecialState(nullptr);
}

bool Decoration::joins(GridCell cell, const Decoration* moving) const {
    // The map may not yet hold a dragged piece on its new cell, so the piece's own position is
    // compared before the map is asked.
    const Decoration* neighbour = moving && cellOf(moving) == cell ? moving : decorationAt(cell);
    return neighbour && neighbour != this && neighbour->getModelId() == getModelId();
}

void Decoration::detectionUpdataSpecialState(const Decoration* moving) {
    const auto [row, column] = cellOf(this);
    if (!connects() || isClosed({row - 1, column})) return;
    // A turned piece is mirrored, so its two arms change sides.
    int byRow = kJoinedByRow;
    int byColumn = kJoinedByColumn;
    if (isTurned()) std::swap(byRow, byColumn);
    // A matching piece at row - 1 alone gives frame 1, at column - 1 alone frame 2, and both give
    // 3; for a turned piece the first two become 2 and 1.
    clip_->setCurrentFrame((joins({row - 1, column}, moving) ? byRow : 0) +
                           (joins({row, column - 1}, moving) ? byColumn : 0));
}

void Decoration::detectionUpperBuilding(GridCell cell, const Decoration* moving) {
    const std::array<GridCell, 2> behind{{{cell.row + 1, cell.column}, {cell.row, cell.column + 1}}};
    // One closed cell among the two stops the refresh for both.
    if (!connects() || std::ranges::any_of(behind, isClosed)) return;
    for (GridCell next : behind) {
        Decoration* neighbour = decorationAt(next);
        if (neighbour && neighbour->getModelId() == getModelId()) neighbour->detectionUpdataSpecialState(moving);
    }
}

void Decoration::refreshJoints(const Decoration* moving) {
    detectionUpperBuilding(cellOf(this), moving);
    detectionUpdataSpecialState(nullptr);
}

void Decoration::decirationSaveCallBack() { refreshJoints(nullptr); }

void Decoration::setBuildingRCPoint(int row, int column) {
    BuildingBase::setBuildingRCPoint(row, column);
    // The cell just left is refreshed with no moving piece, so the neighbours there go by the map
    // alone; lastCell_ must still hold the old cell at this point.
    detectionUpperBuilding(lastCell_, nullptr);
    lastCell_ = {row, column};
    refreshJoints(this);
}

void Decoration::recoveryBuildingPoint() {
    BuildingBase::recoveryBuildingPoint();
    refreshJoints(this);
}

BuildingInteractData Decoration::openDrag() {
    const BuildingInteractData data = BuildingBase::openDrag();
    if (clip_) {
        stopAllActions();
        clip_->setFlash(true);
    }
    return data;
}

bool Decoration::closeDrag() {
    BuildingBase::closeDrag();
    // A piece from the shop is thrown away after its drag, and must leave no joint behind.
    refreshJoints(getOnlyId() > 0 ? this : nullptr);
    if (clip_) {
        stopAllActions();
        clip_->setFlash(false);
        clip_->setFrameColor(colors::kWhite);
    }
    return false;
}

void Decoration::rotataion() {
    BuildingBase::rotataion();
    if (clip_) clip_->setScaleX(facing());
}

void Decoration::playDemocrationAction(int kind) {
    if (!clip_ || kind != kToy) return;
    clip_->play(MovieClip::kLoop);
    clipState_ = kPlayedWith;
}

void Decoration::stopDemocrationAction() {
    if (!clip_) return;
    clip_->stop();
    clip_->setCurrentFrame(0);
    clipState_ = kAtRest;
}
