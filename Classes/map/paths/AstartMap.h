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

    // One search node per cell, found by the cell's key (column x rows + row).
    struct AStartNode2 {
        int parent = -1;  // key of the node this one was reached from
        int column = 0;
        int row = 0;
        int g = 0;
        int h = 0;
        int f = 0;
        bool open = false;
        bool closed = false;
    };

    void _initAStartMap();
    void _mapDataUpDateHandler(const Event& event);
    void _resetData();
    bool _initSelectBeginPoint();
    int _beginToMove();
    int _getMinFstartNode();
    void _add_adjacentnodeToOpenNode(const AStartNode2& current);
    void _add_adjacentnodeToOpenNode2(const AStartNode2& current);
    void _add_detectionNodeIsStateToOpenNode(int row, int column, const AStartNode2& current, int cost);
    bool _isWater(int key) const;
    void _setStartNode_G_H_Value(AStartNode2& node, const AStartNode2* parent, int cost) const;

    // Cell values: 10 walkable, -1 blocked, 3 walkable because a search started there.
    std::array<int, kCells> walkGrid_{};
    std::array<AStartNode2, kCells> nodes_;
    // The open set as a heap of (F, key): its top is the least F, the lowest key among equals.
    std::vector<std::pair<int, int>> openHeap_;

    int startColumn_ = 0, startRow_ = 0, goalColumn_ = 0, goalRow_ = 0;
    bool ignoreObstacles_ = false;
    int goalKey_ = -1;
};
