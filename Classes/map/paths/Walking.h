#pragma once

#include "Prelude.h"
#include "data/GameIds.h"

class MovieClip;

// What the farm's creatures share.
namespace walking {

// The z order of a walker on a cell.
constexpr int depthAt(GridCell cell) { return 99999 - cell.row - cell.column; }

// The cell under a random point of the screen, away from its left and bottom edges. It may lie off the grid.
GridCell randomVisibleCell();

// Whether the touch lies on a clip whose origin is at its feet, in the space of `frame`.
bool touchesFigure(const Touch& touch, const Node& frame, const MovieClip& clip);

// The first existing clip drawn from the variants "<prefix>_0" and up; empty when there is none.
std::string pickVariant(const std::string& prefix, int variants);

}  // namespace walking
