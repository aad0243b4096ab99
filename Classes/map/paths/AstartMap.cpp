#include "map/paths/AstartMap.h"

#include <queue>

#include "data/GameEvents.h"
#include "data/GameRules.h"
#include "data/MapDataManager.h"

namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
// No step leads further up than this, where the trees would hide the walker.
constexpr GridCell kFarthest{31, 47};
constexpr std::array<GridCell, 8> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

constexpr int keyOf(GridCell cell) { return cell.column * grid::kRows + cell.row; }
constexpr GridCell cellOf(int key) { return {key % grid::kRows, key / grid::kRows}; }

int estimate(GridCell from, GridCell goal) {
    return (std::abs(goal.row - from.row) + std::abs(goal.column - from.column) - 1) * kStraightCost;
}

bool mayStep(GridCell step, GridCell to) {
    return to.row >= 0 && to.column >= 0 && (step.row <= 0 || to.row <= kFarthest.row) &&
           (step.column <= 0 || to.column <= kFarthest.column);
}

}  // namespace

AstartMap::AstartMap() {
    const MapDataManager* map = MapDataManager::getInstance();
    for (int key = 0; key < kCells; ++key) blocked_[key] = map->getMapValue(cellOf(key).row, cellOf(key).column) > 0;
    listen(events::kMapDataUpdate, [this](const Event& event) { mapDataUpDateHandler(event); });
}

void AstartMap::mapDataUpDateHandler(const Event& event) {
    const std::vector<int> fields = splitInts(event.text());  // taken, column, row
    if (fields.size() == 3 && grid::contains(fields[2], fields[1]))
        blocked_[keyOf({fields[2], fields[1]})] = fields[0] == 1;
}

std::vector<AstartPath> AstartMap::initMap(int startColumn, int startRow, int goalColumn, int goalRow,
                                           bool ignoreObstacles) {
    const GridCell start{startRow, startColumn}, goal{goalRow, goalColumn};
    if (!grid::contains(startRow, startColumn)) return {};
    blocked_[keyOf(start)] = false;
    if (!grid::contains(goalRow, goalColumn)) return {};

    std::vector<AstartPath> path;
    for (int key = nodes_[search(start, goal, ignoreObstacles)].parent; key >= 0; key = nodes_[key].parent) {
        path.push_back(cellOf(key));
    }
    if (ignoreObstacles && !path.empty() && path.front().row != goalRow && path.front().column != goalColumn) {
        path.insert(path.begin(), goal);
    }
    return path;
}

// Answers the goal's key, or failing that the key of the nearest cell reached.
int AstartMap::search(GridCell start, GridCell goal, bool ignoreObstacles) {
    using Entry = std::pair<int, int>;  // F, then the key, which settles ties
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    nodes_.fill({});
    int best = keyOf(start);
    nodes_[best] = {-1, 0, estimate(start, goal), true};
    open.emplace(0, best);

    while (!open.empty()) {
        const int current = open.top().second;
        open.pop();
        if (current == keyOf(goal)) return current;
        if (nodes_[current].h < nodes_[best].h) best = current;

        const GridCell from = cellOf(current);
        for (const GridCell& step : kSteps) {
            const GridCell to{from.row + step.row, from.column + step.column};
            if (!mayStep(step, to)) continue;
            AStartNode2& node = nodes_[keyOf(to)];
            if (node.seen || (blocked_[keyOf(to)] && !ignoreObstacles)) continue;
            const int cost = step.row != 0 && step.column != 0 ? kDiagonalCost : kStraightCost;
            node = {current, nodes_[current].g + cost, estimate(to, goal), true};
            open.emplace(node.g + node.h, keyOf(to));
        }
    }
    return best;
}
