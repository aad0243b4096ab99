/*
 * Holds the common behaviour of an object on the map grid: taking in its data, placing its
 * picture, dragging, turning and touch tests. buildingData carries both the current cell and the
 * old one. openDrag() records the old cell, moves change only the current one and recheck the fit,
 * and closeDrag() goes back if the last check failed. Rows, columns and direction belong together,
 * since a turn swaps the sides of the footprint.
 */
#include "map/objects/BuildingBase.h"

#include "component/CommonTools.h"
#include "component/MovieClip.h"
#include "data/GameConfig.h"
#include "data/MapDataManager.h"
#include "data/TextFields.h"
#include "data/Tools.h"
#include "map/layers/MapDepth.h"
#include "map/objects/BuildingServerData.h"

namespace {
constexpr float kTileHeight = 60;
constexpr int kTwinkleTag = 789;
constexpr float kTwinkleSeconds = 0.6f;
constexpr Color kTwinkleTint{100, 100, 100};
constexpr int kDebugTileOpacity = 100;
}  // namespace

void BuildingBase::setBuildingOffestXY(Point offset) {
    // Only stores the offset; the picture moves at the next setBuildingRCPoint().
    buildingData.offsetX = offset.x;
    buildingData.offsetY = offset.y;
}

void BuildingBase::initBuildingServerData(const BuildingServerData& record) {
    // The data comes first because init() picks the picture by model and state. Later records
    // refresh the data without running init() again.
    analyzeBuildingServerData(record);
    if (!initialised_) init();
}

void BuildingBase::initBuildingConfigData(const ConfigFileModel& row) {
    analyzeBuildingConfigData(row);
    if (!initialised_) init();
}

void BuildingBase::analyzeBuildingServerData(const BuildingServerData& record) {
    configModel = CommonTools::getCurrentModel(record.modelId);
    auto [rows, columns] = Tools::getBuildingArea(record.modelId);
    // A turned building covers its area with the sides swapped: 2 by 3 becomes 3 by 2.
    if (record.direction == kTurned) std::swap(rows, columns);

    BuildingInteractData& data = buildingData;
    data.onlyId = record.onlyId;
    data.modelId = record.modelId;
    data.buildingType = getRowType();
    // Old and current cell start out equal, so an object with an id counts as standing in its own
    // place until it is moved.
    data.currentRow = data.oldRow = record.row;
    data.currentColumn = data.oldColumn = record.column;
    data.state = record.state;
    data.rows = rows;
    data.columns = columns;
    data.direction = oldDirection_ = record.direction;
    setBuildingRCPoint(record.row, record.column);
}

void BuildingBase::analyzeBuildingConfigData(const ConfigFileModel& row) {
    // Keeps a pointer to the caller's row, so the row has to outlive the building.
    configModel = &row;
    std::vector<int> area = splitInts(row.area, '*');
    // Guarantees two entries for the reads below; a missing number becomes 0, which gives an empty
    // footprint.
    area.resize(2);

    BuildingInteractData& data = buildingData;
    data.modelId = row.id;
    data.buildingType = row.type;
    data.rows = area[0];
    data.columns = area[1];
    data.direction = kAsDesigned;
    data.state = 1;
}

bool BuildingBase::init() {
    if (!configModel) configModel = CommonTools::getCurrentModel(getModelId());
    initSkin();
    if (!footprintOverlay_) footprintOverlay_ = add(Sprite::create("empty.png"));
    setAnchorPoint(anchor::kBottom);
    setFlippedX(isTurned());
    // Placed again here, since the position depends on the picture's width, which is known only
    // after initSkin().
    setBuildingRCPoint(buildingData.currentRow, buildingData.currentColumn);
    setCascadeColor(true);
    setCascadeOpacity(true);
    initialised_ = true;
    return true;
}

void BuildingBase::initSkin() {
    // For model 12 in state 1 this picks "b12_1.png" if the model has several states, otherwise
    // "b12.png". A negative state also falls back to the plain picture.
    const bool hasStates = buildingData.state >= 0 && Tools::detectionBuildigIsMultiState(getModelId());
    setPicture(hasStates ? format("b%d_%d.png", getModelId(), buildingData.state) : format("b%d.png", getModelId()));
}

void BuildingBase::setBuildingRCPoint(int row, int column) {
    // The anchor is the bottom middle while the offset is to the picture's edge, so half the width
    // is added: an offset of -100 and a width of 180 give -10, which facing() then multiplies.
    const Point shift{(buildingData.offsetX + getContentSize().width / 2) * facing(), buildingData.offsetY};
    setPosition(Tools::convertRowColumnPoint(row, column) + shift);
}

void BuildingBase::setBuildingPointXY(const Touch& touch) {
    const GridCell cell = Tools::getTouchRowColumn(touch, {buildingData.offsetX, buildingData.offsetY});
    // Only the current cell changes; the old one is kept for returnToOldPoint().
    buildingData.currentRow = cell.row;
    buildingData.currentColumn = cell.column;
    setBuildingRCPoint(cell.row, cell.column);
    upDataBuildingState();
}

void BuildingBase::recordBuildingOldPoint() {
    buildingData.oldRow = buildingData.currentRow;
    buildingData.oldColumn = buildingData.currentColumn;
    oldDirection_ = buildingData.direction;
}

void BuildingBase::returnToOldPoint() {
    // Turning back goes through rotataion() so that footprint, direction and mirroring change
    // together. An object without an id keeps its new direction.
    if (getOnlyId() > 0 && buildingData.direction != oldDirection_) rotataion();
    buildingData.currentRow = buildingData.oldRow;
    buildingData.currentColumn = buildingData.oldColumn;
    setBuildingRCPoint(buildingData.currentRow, buildingData.currentColumn);
}

void BuildingBase::recoveryBuildingPoint() {
    logLine("buildingData.currentRow :%d    buildingData.currentColumn:%d", buildingData.currentRow,
            buildingData.currentColumn);
    returnToOldPoint();
    // Checked after the return, so that the tint and placementValid describe the restored cell.
    upDataBuildingState();
}

bool BuildingBase::fitsHere() const {
    const BuildingInteractData& data = buildingData;
    // An object with an id that is back on its old cell in its old direction fits without asking
    // the map. A new one is always checked against the map.
    const bool whereItStood = data.onlyId > 0 && data.currentRow == data.oldRow &&
                              data.currentColumn == data.oldColumn && data.direction == oldDirection_;
    return whereItStood || MapDataManager::getInstance()->monitorMapLatticeIsNull(data);
}

void BuildingBase::upDataBuildingState() {
    placementValid = fitsHere();
    if (placementValid) {
        twinkleAction();
    } else {
        // The twinkle would paint over the blocked tint, so it is stopped first. That also frees
        // its tag, and twinkleAction() can start again on the next fitting cell.
        stopAllActions();
        setScale(1);
        setColor(kBlockedTint);
    }
    tempDarwMapBox();
}

bool BuildingBase::containsTouchLocation(Point point, const Touch*) {
    const BuildingInteractData& data = buildingData;
    const float x = hasClipSkin ? point.x + data.offsetX : point.x;
    const float y = point.y + data.offsetY;
    // Turns the point into grid steps along the two slanted axes. With no offset, (60, 90) gives u
    // = 120 / 60 = 2 and v = 60 / 60 = 1, which lies within a footprint of 3 rows and 2 columns.
    const int u = static_cast<int>((y + x / 2) / kTileHeight);
    const int v = static_cast<int>(std::floor((y - x / 2) / kTileHeight));

    // The front edges are measured from the same corner as u and v. Measured with the drawing offset once more, they
    // cut a strip as deep as the offset off the front of every offset picture (the garden gate's arch among them).
    const bool behindFrontEdges = u >= 0 && static_cast<int>((y - x / 2) / kTileHeight) >= 0;
    if (behindFrontEdges && u < data.rows && v < data.columns && getBuildingRect().contains(point)) return true;

    // The extra cells count even where they lie outside the footprint or the picture's rectangle.
    const std::vector<GridCell> cells = hitAreaCells();
    return std::ranges::find(cells, GridCell{u, v}) != cells.end();
}

std::vector<GridCell> BuildingBase::hitAreaCells() const {
    std::vector<GridCell> cells;
    if (!configModel) return cells;
    const std::vector<int>& pairs = configModel->hitArea;
    // The pairs are stored column first, and a turned building swaps them: 1, 2 means row 2,
    // column 1 as designed and row 1, column 2 when turned. An odd number left at the end is
    // ignored.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        cells.push_back(isTurned() ? GridCell{pairs[i], pairs[i + 1]} : GridCell{pairs[i + 1], pairs[i]});
    }
    return cells;
}

Rect BuildingBase::getBuildingRect() const {
    const Size size = getContentSize();
    return {-size.width / 2, 0, size.width, size.height};
}

Rect BuildingBase::clipRectOf(const MovieClip* clip) {
    const Size size = clip->getClipSize();
    // Rounded down to a whole unit: a width of 101 puts the left edge at -51.
    return {-std::floor(size.width / 2), 0, size.width, size.height};
}

BuildingInteractData BuildingBase::openDrag() {
    dragging_ = true;
    // Recorded before anything moves, because this is the place closeDrag() falls back to.
    recordBuildingOldPoint();
    setZOrder(depth::kLifted);
    twinkleAction();
    tempDarwMapBox();
    logLine("R:%d  C:%d", buildingData.currentRow, buildingData.currentColumn);
    return buildingData;
}

bool BuildingBase::closeDrag() {
    // A running twinkle would go on changing the colour, so it ends before scale and tint are
    // reset.
    stopAllActions();
    dragging_ = false;
    setScale(1);
    setColor(colors::kWhite);
    if (!placementValid) returnToOldPoint();
    if (footprintOverlay_) footprintOverlay_->removeAllChildren();
    return true;
}

void BuildingBase::rotataion() {
    std::swap(buildingData.rows, buildingData.columns);
    buildingData.direction = isTurned() ? kAsDesigned : kTurned;
    setFlippedX(isTurned());
    // Placed anew because the horizontal shift depends on the direction. The fit is not checked
    // here, so placementValid still describes the footprint before the turn.
    setBuildingRCPoint(buildingData.currentRow, buildingData.currentColumn);
    tempDarwMapBox();
}

bool BuildingBase::twinkleAction() {
    // Called again on each fitting move of a drag; without this check the tint would start over
    // every time.
    if (hasAction(kTwinkleTag)) return false;
    setColor(colors::kWhite);
    runAction(act::repeatForever(act::sequence(act::tintTo(kTwinkleSeconds, kTwinkleTint),
                                               act::tintTo(kTwinkleSeconds, colors::kWhite))),
              kTwinkleTag);
    return true;
}

void BuildingBase::playSelectEffect() { squash(); }

void BuildingBase::playNotSelectEffect() { squash(); }

void BuildingBase::squash() {
    // Resetting the scale first keeps quick repeated touches from stretching an already stretched
    // picture. It also ends a twinkle.
    stopAllActions();
    setScale(1);
    const Action stretch = act::scaleBy(0.1f, 0.95f, 1.05f);
    runAction(act::sequence(stretch, stretch.reverse()));
}

bool BuildingBase::removeBuilding() {
    // Only sets the mark; the node is not detached here.
    removed = true;
    return false;
}

// With the switch "Game_Building_debug": the footprint in green or red, and the extra touch cells in blue.
void BuildingBase::tempDarwMapBox() {
    if (GameConfig::getInstance()->getConfigInfo("Game_Building_debug") == 0) return;
    if (!footprintOverlay_) footprintOverlay_ = add(Sprite::create("empty.png"));
    // Tiles of the previous call are cleared, or they would pile up while the object is dragged.
    footprintOverlay_->removeAllChildren();

    const auto addTile = [this](GridCell cell, Color tint) {
        const Point at = footprintPoint() + Tools::convertRowColumnPoint(cell.row, cell.column);
        Sprite* tile = footprintOverlay_->add(Sprite::create("b60132.png"), at);
        tile->setAnchorPoint(anchor::kBottom);
        tile->setScale(0.95f);
        tile->setOpacity(kDebugTileOpacity);
        tile->setColor(tint);
    };
    for (int row = 0; row < buildingData.rows; ++row) {
        for (int column = 0; column < buildingData.columns; ++column) {
            addTile({row, column}, placementValid ? colors::kGreen : colors::kRed);
        }
    }
    for (GridCell cell : hitAreaCells()) addTile(cell, colors::kBlue);
}

Point BuildingBase::footprintPoint() const {
    // Undoes the shift of setBuildingRCPoint() to find the grid cell's point within the picture:
    // an offset of -100 and a width of 180 give x = 100 as designed and 80 when turned.
    const float x = isTurned() ? buildingData.offsetX + getContentSize().width : -buildingData.offsetX;
    return {x, -buildingData.offsetY};
}
