/*
 * Holds the helpers that the map and the panels share: server time, grid geometry, table lookups,
 * speed-up prices and the smoothing of walking paths. Server time is the last value received plus
 * the device's time since setTimer, so setTimer has to be called whenever gameServerTime is
 * renewed. The two grid conversions undo each other and must change together. Path smoothing keeps
 * its progress in a state that the caller passes back with the same path at each call.
 */
#include "data/Tools.h"

#include <cstring>

#include "component/CommonTools.h"
#include "data/ConfigFileManager.h"
#include "data/GameRules.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "map/layers/MapLayer.h"

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr Size kHalfTile{60, 30};

Point pointOf(GridCell cell) { return Tools::convertRowColumnPoint(cell.row, cell.column); }

}  // namespace

Tools* Tools::getInstance() {
    static Tools instance;
    return &instance;
}

int Tools::gettimer() { return static_cast<int>(nowSeconds()); }

void Tools::setTimer() { getInstance()->syncTime_ = gettimer(); }

// With gameServerTime 1000, setTimer called at 500 and the device now at 530, the result is 1030.
int Tools::getServerTimer() {
    return static_cast<int>(nowSeconds() - getInstance()->syncTime_ + PlayerDataManager::getInstance()->gameServerTime);
}

int Tools::getServerTimerAfter(int64_t seconds) {
    return static_cast<int>(std::clamp<int64_t>(getServerTimer() + seconds, INT32_MIN, INT32_MAX));
}

// Negative once the moment has passed.
int Tools::secondsUntil(int serverTime) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{serverTime} - getServerTimer(), INT32_MIN, INT32_MAX));
}

double Tools::getSystemTimeDifference(int serverTime) { return static_cast<double>(serverTime) - getServerTimer(); }

std::tm Tools::localTime(int time) {
    const std::time_t seconds = time;
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return calendar;
}

// Runs from 86400 at midnight down to 1 at 23:59:59, in the device's time zone but by the server's
// clock.
int Tools::timeToTomorrow() {
    const std::tm now = localTime(getServerTimer());
    return kSecondsPerDay - now.tm_hour * 3600 - now.tm_min * 60 - now.tm_sec;
}

void Tools::resetMTimer() { getInstance()->frameClock = static_cast<int32_t>(nowMs()); }

// Row 3, column 1 lies at x (3 - 1) * 60 = 120 and y (3 + 1) * 30 = 120.
Point Tools::convertRowColumnPoint(int row, int column) {
    const auto r = static_cast<float>(row), c = static_cast<float>(column);
    return {(r - c) * kHalfTile.width, (r + c) * kHalfTile.height};
}

// Half of x is (row - column) * 30 and y is (row + column) * 30, so their sum is 60 rows and their
// difference 60 columns. The point 120, 120 gives 180 / 60 = 3 and 60 / 60 = 1.
GridCell Tools::convertBuildingPointRowColumn(Point point) {
    return {static_cast<int>((point.y + point.x / 2) / kHalfTile.width),
            static_cast<int>((point.y - point.x / 2) / kHalfTile.width)};
}

GridCell Tools::getTouchRowColumn(const Touch& touch, Point dragOffset, Point scrollOffset) {
    Point point = LayerManager::getInstance()->mapLayer->convertToNodeSpace(touch.location);
    const float threshold = 2 * std::abs(scrollOffset.x);
    if (dragOffset.x > threshold || dragOffset.y > threshold)
        point += Point(dragOffset.x, -dragOffset.y) + scrollOffset;
    return convertBuildingPointRowColumn(point);
}

const ConfigFileModel* Tools::seekConfigModel(std::string_view table, int id) {
    return ConfigFileManager::getInstance()->getFileModeFileName(table, id);
}

// The price comes from the wait alone for kPlainWait, from the building's diamonds and duration
// for buildings, and from the item's otherwise. An id without a row costs 0.
int Tools::getItemQuickNeedGold(int seconds, int id) {
    if (id == kPlainWait) return rules::waitSpeedUpPrice(seconds);
    constexpr int kLastPricedBuilding = 39998;  // the speed-up prices of 39999 come from the item table
    if (ModelId::isBuilding(id) && id <= kLastPricedBuilding) {
        const ConfigFileModel* building = CommonTools::getCurrentModel(id);
        return building ? rules::speedUpPrice(seconds, building->diamond, building->duration) : 0;
    }
    const ConfigFileModel* item = getItem(id);
    return item ? rules::speedUpPrice(seconds, item->selfDiamond, item->duration) : 0;
}

bool Tools::detectionBuildigIsMultiState(int modelId) {
    const ConfigFileModel* row = ConfigFileManager::getInstance()->getFileMode(modelId);
    return row && (row->type == ShopType::kCrafting || row->type == ShopType::kService);
}

bool Tools::detectionBuildigIsAnimalHoust(int modelId) {
    const ConfigFileModel* row = ConfigFileManager::getInstance()->getFileMode(modelId);
    return row && row->type == ShopType::kFarm && modelId != ModelId::kLand && !ModelId::isPetHouse(modelId);
}

bool Tools::detectionSpecialBuilding(int modelId) {
    constexpr int kLastExpansionPiece = 60113;
    // Stays null for an id outside the three ranges, which makes the answer false.
    const ConfigFileModel* row = nullptr;
    if (ModelId::isDecoration(modelId)) row = seekConfigModel(TableName::kDecorations, modelId);
    if (ModelId::isBuilding(modelId)) row = seekConfigModel(TableName::kBuildings, modelId);
    if (ModelId::isObstacle(modelId) && modelId <= kLastExpansionPiece)
        row = seekConfigModel(TableName::kObstacles, modelId);
    return row && row->isEffect > 0;
}

std::array<int, 2> Tools::getBuildingArea(int modelId) {
    for (const char* table : {TableName::kBuildings, TableName::kFarmShop, TableName::kObstacles, TableName::kTrees,
                              TableName::kDecorations}) {
        if (const ConfigFileModel* row = seekConfigModel(table, modelId)) {
            std::vector<int> sides = splitInts(row->area, '*');
            // Fills a missing side with 0 and drops extra ones, so both reads below are valid:
            // "3*2" gives 3 and 2, "3" gives 3 and 0.
            sides.resize(2);
            return {sides[0], sides[1]};
        }
    }
    return {0, 0};
}

// For n of 6 the bounds are 1 and 5; from 2 downward there is nothing to choose, so the answer is
// 1.
int Tools::pxRandom(int n) { return n <= 2 ? 1 : randomInt(1, n - 1); }

int Tools::getlen(const char* text) { return static_cast<int>(std::strlen(text)); }

// Appends to what pieces already holds and leaves the last piece in text. splitText gives at least
// one piece, so back() is valid.
void Tools::stringDivision(std::string& text, char separator, std::vector<std::string>& pieces) {
    for (std::string& piece : splitText(text, separator)) pieces.push_back(std::move(piece));
    text = pieces.back();
}

// Two endless actions run side by side, and the scale returns to 1 whatever it was before. Each
// further call adds another pair.
void Tools::nodeTwinkleEffect(Node* node) {
    if (!node) return;
    node->runAction(
        act::repeatForever(act::sequence(act::tintTo(0.4f, colors::kWhite), act::tintTo(0.4f, {200, 200, 200}))));
    node->runAction(act::repeatForever(act::sequence(act::scaleTo(0.5f, 1.2f), act::scaleTo(0.5f, 1))));
}

// A run of steps across the screen would cut the corners of buildings, so it is walked half a tile higher or lower,
// entered through the cell beside its first step.
Point Tools::getOptimizationPath(PathSmoothing& state, std::vector<GridCell>& path) {
    if (path.empty()) return pointOf(state.last);
    // The path is stored backwards, with the next cell at its end.
    const GridCell last = state.last, next = path.back();
    const int rowStep = next.row - last.row, columnStep = next.column - last.column;
    // A step sideways keeps row + column, so only x changes, by 120; a step up or down keeps row -
    // column, so only y changes, by 60.
    const bool sideways = std::abs(rowStep) == 1 && columnStep == -rowStep;
    const bool upOrDown = std::abs(rowStep) == 1 && columnStep == rowStep;
    // Only this takes a cell off the path. A call that returns without it adds an extra point, and
    // the same cell comes up again next time.
    const auto consume = [&] {
        path.pop_back();
        state.last = next;
        state.joined = false;
    };

    Point target = pointOf(next);
    if (!sideways) {
        // When a run turns into a step along a row or column, the walker first goes back to the
        // centre of its last cell. Before a step up or down it goes straight on.
        const bool leavesRun = state.turning && !upOrDown;
        state.count = 0;
        state.step = 0;
        state.turning = false;
        if (leavesRun) {
            state.last = PathSmoothing().last;
            return pointOf(last);
        }
        consume();
        return target;
    }

    // The corner cell between the two. From row 3, column 3 at (0, 180) to row 4, column 2 at
    // (120, 180), it is row 4, column 3 at (60, 210).
    const Point mixed = pointOf(rowStep < 0 ? GridCell{last.row, next.column} : GridCell{next.row, last.column});
    // A run of three such steps gives (60, 210), (120, 210), (240, 210), (300, 210) and (360,
    // 180): in through a corner, along the raised line, and out through a corner to the true last
    // cell.
    if (!state.turning) {
        state.step = target.y < mixed.y ? kHalfTile.height : -kHalfTile.height;
        state.turning = true;
        target = mixed;
    } else if (path.size() >= 2) {
        target.y += state.step;
        consume();
    } else if (state.joined || state.count < 2) {
        // Reached after the way out through the corner, or at once when the run has a single step
        // and has only just come in through one.
        consume();
    } else {
        target = mixed;
        state.joined = true;
    }
    ++state.count;
    return target;
}
