#pragma once

#include "Prelude.h"
#include "data/GameIds.h"

using AstartPath = GridCell;

// One walker's A* search over its own copy of the farm's grid, which follows every change of the map.
class AstartMap : public Owner {
public:
    AstartMap();

    // The cells from the one before the goal back to the start. An unreachable goal gives the way to the nearest cell.
    std::vector<AstartPath> initMap(int startColumn, int startRow, int goalColumn, int goalRow, bool ignoreObstacles);

private:
    static constexpr int kCells = grid::kRows * grid::kColumns;

    struct AStartNode2 {
        int parent = -1;
        int g = 0;
        int h = 0;
        bool seen = false;  // open or closed
    };

    void mapDataUpDateHandler(const Event& event);
    int search(GridCell start, GridCell goal, bool ignoreObstacles);

    std::array<bool, kCells> blocked_{};
    std::array<AStartNode2, kCells> nodes_;
};
