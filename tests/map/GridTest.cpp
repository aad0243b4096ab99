/*
 * Exercises the map's occupancy grid and the path search that runs on it. Footprints are given as
 * row, column, rows, columns, while initMap takes the column before the row for both start and
 * goal. The cells of a path are row first again.
 */
#include <gtest/gtest.h>

#include <random>

#include "MapTest.h"
#include "data/MapDataManager.h"
#include "map/paths/AstartMap.h"

namespace {

class Grid : public MapTest {};

// The footprint at (4, 4) shares only cell (5, 5) with the one placed, which is enough to refuse
// it. Columns 49 and 50 run off the grid.
TEST_F(Grid, AFootprintFitsOnlyOnFreeCellsOfTheGrid) {
    map().addMapInfo(footprint(5, 5, 2, 2));
    EXPECT_FALSE(map().monitorMapLatticeIsNull(footprint(4, 4, 2, 2)));
    EXPECT_FALSE(map().monitorMapLatticeIsNull(footprint(0, 49, 1, 2)));
    EXPECT_FALSE(map().monitorMapLatticeIsNull(footprint(-1, 0, 1, 1)));
    map().removeMapInfo(footprint(5, 5, 2, 2));
    EXPECT_TRUE(map().monitorMapLatticeIsNull(footprint(4, 4, 2, 2)));
}

// Index kRows is row 0 of the list's second column, which is grid column 35. The 7 is what the
// footprint left in its cell.
TEST_F(Grid, RebuildingTheBorderKeepsWhatStandsOnOpenLand) {
    std::vector<int> border(560, 0);
    border[grid::kRows] = 3;
    map().addMapInfo(footprint(10, 40, 1, 1));
    map().resetBorderData(border);
    EXPECT_EQ(map().getMapValue(0, 35), MapDataManager::kClosedCell);
    EXPECT_EQ(map().getMapValue(10, 40), 7);
    map().resetBorderData(std::vector(560, 0));
    EXPECT_EQ(map().getMapValue(0, 35), 0);
}

// The start comes last and the goal is left out, so a walker reads the list from its end. A start
// on the goal, or a goal outside the grid, gives an empty path.
TEST_F(Grid, APathRunsBackFromTheCellBeforeTheGoal) {
    AstartMap finder;
    EXPECT_EQ(finder.initMap(0, 0, 3, 0, false), (std::vector<GridCell>{{0, 2}, {0, 1}, {0, 0}}));
    EXPECT_TRUE(finder.initMap(4, 4, 4, 4, true).empty());
    EXPECT_TRUE(finder.initMap(4, 4, 50, 4, false).empty());
}

// From row 0 the path to row 33 gets no further than row 30 at its front, yet from row 34 the same
// goal is one step away.
TEST_F(Grid, StepsTowardsHigherCellsStopShortOfTheLastRowsAndColumns) {
    AstartMap finder;
    EXPECT_EQ(finder.initMap(0, 0, 0, 33, false).front(), (GridCell{30, 0}));
    EXPECT_EQ(finder.initMap(0, 34, 0, 33, false), (std::vector<GridCell>{{34, 0}}));
    EXPECT_EQ(finder.initMap(49, 0, 48, 1, false), (std::vector<GridCell>{{0, 49}}));
}

// Both finders exist before the wall and still meet it, so a search goes by the map's present
// cells. Ignoring obstacles lasts for that one call.
TEST_F(Grid, AWallBuiltLaterStopsTheWalkerUnlessObstaclesAreIgnored) {
    AstartMap finder, other;
    map().addMapInfo(footprint(0, 5, grid::kRows, 1));
    EXPECT_EQ(finder.initMap(0, 3, 9, 3, false).front(), (GridCell{3, 3}));
    EXPECT_EQ(other.initMap(0, 3, 9, 3, false).front(), (GridCell{3, 3}));
    EXPECT_EQ(finder.initMap(0, 3, 9, 3, true).front(), (GridCell{3, 8}));
    map().removeMapInfo(footprint(10, 5, 1, 1));
    EXPECT_EQ(std::ranges::count(finder.initMap(0, 3, 9, 3, false), GridCell{10, 5}), 1);
    EXPECT_EQ(std::ranges::count(other.initMap(0, 3, 9, 3, false), GridCell{10, 5}), 1);
}

// The fixed seed repeats the same grid and searches on each run. A start may fall on a taken cell,
// hence the second half of the cell check.
TEST_F(Grid, EveryStepOfAPathIsToANeighbouringFreeCell) {
    std::mt19937 random(7);
    for (int row = 0; row < grid::kRows; ++row) {
        for (int column = 0; column < grid::kColumns; ++column) {
            if (random() % 3 == 0) map().addMapInfo(footprint(row, column, 1, 1));
        }
    }
    AstartMap finder;
    std::vector<GridCell> starts;  // a search makes its start walkable for the later ones
    for (int search = 0; search < 300; ++search) {
        const GridCell start{static_cast<int>(random() % grid::kRows), static_cast<int>(random() % grid::kColumns)};
        starts.push_back(start);
        const GridCell goal{static_cast<int>(random() % grid::kRows), static_cast<int>(random() % grid::kColumns)};
        const std::vector<GridCell> path = finder.initMap(start.column, start.row, goal.column, goal.row, false);
        if (path.empty()) continue;
        EXPECT_EQ(path.back(), start);
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            EXPECT_LE(std::abs(path[i].row - path[i + 1].row), 1);
            EXPECT_LE(std::abs(path[i].column - path[i + 1].column), 1);
            EXPECT_TRUE(map().getMapValue(path[i].row, path[i].column) == 0 || std::ranges::count(starts, path[i]) > 0)
                << path[i].row << "," << path[i].column;
        }
    }
}

}  // namespace
