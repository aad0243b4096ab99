/*
 * Lays three lines of six overlapping tree pictures, 300 apart in height, each tree half a
 * picture's width and half its height less 100 from the next.
 */
#include "map/layers/LowerRightTree.h"

namespace {
constexpr char kTreePicture[] = "map_2.png";
constexpr int kTreesPerLine = 6;
constexpr float kWoodX = 400;
}  // namespace

bool LowerRightTree::init() {
    const Point half = picture(kTreePicture).size.center();
    for (float drop : {0.f, 300.f, 600.f}) {
        for (float n = kTreesPerLine; n >= 1; --n) {
            const Point at{kWoodX + half.x * n, (half.y - 100) * n - drop};
            add(Sprite::create(kTreePicture), at)->setAnchorPoint(anchor::kTop);
        }
    }
    return true;
}
