#include <gtest/gtest.h>

#include "MapTest.h"
#include "data/MapDataManager.h"
#include "map/paths/AstartMap.h"

namespace {

class Grid : public MapTest {};

TEST_F(Grid, AFootprintFitsOnlyOnFreeCellsOfTheGrid) {
    map().addMapInfo(footprint(5, 5, 2, 2));
    EXPECT_FALSE(map().monitorMapLatticeIsNull(footprint(4, 4, 2, 2)));
    EXPECT_FALSE(map().monitorMapLatticeIsNull(footprint(0, 49, 1, 2)));
    EXPECT_FALSE(map().monitorMapLatticeIsNull(footprint(-1, 0, 1, 1)));
    map().removeMapInfo(footprint(5, 5, 2, 2));
    EXPECT_TRUE(map().monitorMapLatticeIsNull(footprint(4, 4, 2, 2)));
}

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

TEST_F(Grid, APathRunsBackFromTheCellBeforeTheGoal) {
    AstartMap finder;
    EXPECT_EQ(finder.initMap(0, 0, 3, 0, false), (std::vector<GridCell>{{0, 2}, {0, 1}, {0, 0}}));
    EXPECT_TRUE(finder.initMap(4, 4, 4, 4, true).empty());
    EXPECT_TRUE(finder.initMap(4, 4, 50, 4, false).empty());
}

TEST_F(Grid, StepsTowardsHigherCellsStopShortOfTheLastRowsAndColumns) {
    AstartMap finder;
    EXPECT_EQ(finder.initMap(0, 0, 0, 33, false).front(), (GridCell{30, 0}));
    EXPECT_EQ(finder.initMap(0, 34, 0, 33, false), (std::vector<GridCell>{{34, 0}}));
    EXPECT_EQ(finder.initMap(49, 0, 48, 1, false), (std::vector<GridCell>{{0, 49}}));
}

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

}  // namespace
