/*
 * Finds walking paths over the map's grid with an A* search that favours speed over the cheapest
 * route. Each instance has its own copy of the blocked cells, filled once from the map and then
 * kept current by cell events. initMap resets the nodes, opens the start, expands the open node
 * with the lowest F until the goal is reached or no node is left, and then follows the parents
 * back. For a goal that cannot be reached, the path leads towards the nearest node found.
 */
#include "map/paths/AstartMap.h"

#include <algorithm>
#include <functional>

#include "data/GameEvents.h"
#include "data/MapDataManager.h"
#include "data/TextFields.h"

namespace {

constexpr int kWalkable = 10;
// The only value that stops a walker; the start's mark counts as walkable.
constexpr int kBlocked = -1;
constexpr int kStartMark = 3;
constexpr int kStraightCost = 10;
// About 10 times the square root of 2, so that costs stay whole numbers.
constexpr int kDiagonalCost = 14;
// No step towards a higher row or column leads beyond these, where the trees would hide the walker.
constexpr int kFarthestRow = 31;
constexpr int kFarthestColumn = 47;

// Keys run down one column after another: row 2 of column 3 is 3 * kRows + 2. `walkGrid_` and
// `nodes_` share them.
constexpr int keyOf(int row, int column) { return column * grid::kRows + row; }

// Every walker hears each change of a cell; the change is read from its text once for all of them.
struct CellChange {
    bool valid = false;
    int taken = 0, column = 0, row = 0;
};

// The result refers to a shared static that the next different text overwrites, so it is to be
// used at once. An event without text, or a text without exactly three numbers, gives an invalid
// change.
const CellChange& readCellChange(const Event& event) {
    static std::string lastText;
    static CellChange last;
    static const CellChange none;
    const std::string* text = event.data<std::string>();
    if (!text) return none;
    if (*text != lastText) {
        const std::vector<int> fields = splitInts(*text);  // taken, column, row
        last = fields.size() == 3 ? CellChange{true, fields[0], fields[1], fields[2]} : CellChange{};
        lastText = *text;
    }
    return last;
}

}  // namespace

AstartMap::AstartMap() { _initAStartMap(); }

void AstartMap::_initAStartMap() {
    const MapDataManager* map = MapDataManager::getInstance();
    for (int column = 0; column < grid::kColumns; ++column) {
        for (int row = 0; row < grid::kRows; ++row) {
            const int key = keyOf(row, column);
            walkGrid_[key] = map->getMapValue(row, column) > 0 ? kBlocked : kWalkable;
            // Row and column are set only here; _resetData leaves them as they are.
            nodes_[key] = {.column = column, .row = row};
        }
    }
    listen(events::kMapDataUpdate, [this](const Event& event) { _mapDataUpDateHandler(event); });
}

void AstartMap::_mapDataUpDateHandler(const Event& event) {
    const CellChange& change = readCellChange(event);
    if (!change.valid || !grid::contains(change.row, change.column)) return;
    // A value other than 0 or 1 leaves the cell unchanged.
    if (change.taken == 1) walkGrid_[keyOf(change.row, change.column)] = kBlocked;
    if (change.taken == 0) walkGrid_[keyOf(change.row, change.column)] = kWalkable;
}

// The path runs backwards, from the node before the last one to the start, which is included. A
// search that goes start, B, C returns B, start. It is empty if either end lies outside the grid
// or no node is nearer than the start. The arguments take the column first, the path's entries the
// row.
std::vector<AstartPath> AstartMap::initMap(int startColumn, int startRow, int goalColumn, int goalRow,
                                           bool ignoreObstacles) {
    startColumn_ = startColumn, startRow_ = startRow, goalColumn_ = goalColumn, goalRow_ = goalRow;
    ignoreObstacles_ = ignoreObstacles;
    _resetData();
    if (!_initSelectBeginPoint()) return {};

    std::vector<AstartPath> path;
    for (int key = nodes_[_beginToMove()].parent; key >= 0; key = nodes_[key].parent) {
        path.push_back({nodes_[key].row, nodes_[key].column});
    }
    // A last diagonal step into the goal is made a straight one, so that an unhindered walker ends on the goal itself.
    if (ignoreObstacles && !path.empty() && path.front().row != goalRow && path.front().column != goalColumn) {
        path.insert(path.begin(), {goalRow, goalColumn});
    }
    return path;
}

void AstartMap::_resetData() {
    openHeap_.clear();
    // Needed before each search, because a node still marked open or closed from the last one
    // would be passed over.
    for (AStartNode2& node : nodes_) {
        node.parent = -1;
        node.g = node.h = node.f = 0;
        node.open = node.closed = false;
    }
    goalKey_ = -1;
}

bool AstartMap::_initSelectBeginPoint() {
    if (!grid::contains(startRow_, startColumn_)) return false;
    const int start = keyOf(startRow_, startColumn_);
    walkGrid_[start] = kStartMark;
    if (!grid::contains(goalRow_, goalColumn_)) return false;
    goalKey_ = keyOf(goalRow_, goalColumn_);

    _setStartNode_G_H_Value(nodes_[start], nullptr, 0);
    nodes_[start].f = 0;
    nodes_[start].open = true;
    openHeap_.emplace_back(0, start);
    return true;
}

// Answers the key of the goal, or failing that of the node nearest to it by H.
int AstartMap::_beginToMove() {
    int best = keyOf(startRow_, startColumn_);
    while (!openHeap_.empty()) {
        const int current = _getMinFstartNode();
        _add_adjacentnodeToOpenNode(nodes_[current]);
        // The diagonals come second on purpose of order: a node keeps its first parent, so a
        // straight neighbour is claimed before the diagonal ones.
        _add_adjacentnodeToOpenNode2(nodes_[current]);
        nodes_[current].open = false;
        nodes_[current].closed = true;
        // Only a smaller H replaces the best, so among equally near nodes the first one expanded
        // stays.
        if (nodes_[current].h < nodes_[best].h) best = current;
        if (current == goalKey_) return current;
    }
    return best;
}

int AstartMap::_getMinFstartNode() {
    // With std::greater the smallest pair moves to the back: the lowest F, and among equals the
    // lowest key. Each push has to use the same comparison.
    std::ranges::pop_heap(openHeap_, std::greater<>());
    const int key = openHeap_.back().second;
    openHeap_.pop_back();
    return key;
}

void AstartMap::_add_adjacentnodeToOpenNode(const AStartNode2& current) {
    const int row = current.row, column = current.column;
    // The upper limits only stop steps outwards, so a walker that starts beyond them can still
    // come back.
    if (row - 1 >= 0) _add_detectionNodeIsStateToOpenNode(row - 1, column, current, kStraightCost);
    if (row + 1 <= kFarthestRow) _add_detectionNodeIsStateToOpenNode(row + 1, column, current, kStraightCost);
    if (column - 1 >= 0) _add_detectionNodeIsStateToOpenNode(row, column - 1, current, kStraightCost);
    if (column + 1 <= kFarthestColumn) _add_detectionNodeIsStateToOpenNode(row, column + 1, current, kStraightCost);
}

void AstartMap::_add_adjacentnodeToOpenNode2(const AStartNode2& current) {
    const int row = current.row, column = current.column;
    if (row + 1 <= kFarthestRow && column + 1 <= kFarthestColumn)
        _add_detectionNodeIsStateToOpenNode(row + 1, column + 1, current, kDiagonalCost);
    if (row + 1 <= kFarthestRow && column - 1 >= 0)
        _add_detectionNodeIsStateToOpenNode(row + 1, column - 1, current, kDiagonalCost);
    if (row - 1 >= 0 && column - 1 >= 0)
        _add_detectionNodeIsStateToOpenNode(row - 1, column - 1, current, kDiagonalCost);
    if (row - 1 >= 0 && column + 1 <= kFarthestColumn)
        _add_detectionNodeIsStateToOpenNode(row - 1, column + 1, current, kDiagonalCost);
}

// A node once open keeps its first parent and G.
void AstartMap::_add_detectionNodeIsStateToOpenNode(int row, int column, const AStartNode2& current, int cost) {
    const int key = keyOf(row, column);
    AStartNode2& node = nodes_[key];
    if (_isWater(key) || node.closed || node.open) return;
    _setStartNode_G_H_Value(node, &current, cost);
    node.open = true;
    openHeap_.emplace_back(node.f, key);
    std::ranges::push_heap(openHeap_, std::greater<>());
}

// Ignoring obstacles opens blocked cells to this search only; `walkGrid_` keeps them blocked.
bool AstartMap::_isWater(int key) const { return walkGrid_[key] == kBlocked && !ignoreObstacles_; }

void AstartMap::_setStartNode_G_H_Value(AStartNode2& node, const AStartNode2* parent, int cost) const {
    node.parent = parent ? keyOf(parent->row, parent->column) : -1;
    node.g = parent ? parent->g + cost : 0;
    // Counts straight steps less one: from (2, 3) to (5, 7) it is (3 + 4 - 1) * 10 = 60, and at
    // the goal itself -10, the lowest possible. Two diagonal steps cost 28 but are estimated at
    // 30, so the route found need not be the cheapest.
    node.h = (std::abs(goalRow_ - node.row) + std::abs(goalColumn_ - node.column) - 1) * kStraightCost;
    node.f = node.g + node.h;
}
