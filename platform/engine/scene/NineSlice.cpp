/*
 * Draws a picture as a grid of three by three parts. `draw` cuts the picture along the cap insets,
 * moves the cuts to the content size and pairs each source cell with its target cell. Corners keep
 * their size as long as they fit.
 */
#include "engine/scene/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

using Cuts = std::array<float, 4>;

/// The cuts of a picture, moved to a new length. Ends that do not fit shrink alike.
Cuts stretched(const Cuts& cuts, float length) {
    const float first = cuts[1];
    const float last = cuts[3] - cuts[2];
    // Cuts of 0, 10, 20, 30 become 0, 10, 90, 100 at length 100. At length 10 the ends are halved:
    // 0, 5, 5, 10.
    const float shrink = first + last > std::max(length, 0.f) ? length / (first + last) : 1;
    return {0, first * shrink, length - last * shrink, length};
}

Rect cellOf(const Cuts& xs, const Cuts& ys, size_t column, size_t row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

bool NineSlice::init(std::string_view pictureName, Size size, Rect capInsets) {
    Sprite::init(pictureName);
    capInsets_ = capInsets;
    if (size != Size()) setContentSize(size);
    return true;
}

void NineSlice::setPicture(std::string_view pictureName) {
    const Size size = getContentSize();
    Sprite::setPicture(pictureName);
    setContentSize(size);
}

void NineSlice::draw(Canvas& canvas, const Paint& paint) {
    const auto [width, height] = getOriginalSize();
    Rect middle = capInsets_.intersection({0, 0, width, height});
    // Also taken when the insets lie wholly outside the picture.
    if (middle.empty()) middle = {width / 3, height / 3, width / 3, height / 3};
    const Cuts xs{0, middle.minX(), middle.maxX(), width};
    // Insets count from the top but cuts from the bottom: in a height of 30, insets from 5 to 20
    // cut at 10 and 25.
    const Cuts ys{0, height - middle.maxY(), height - middle.minY(), height};
    const Cuts targetXs = stretched(xs, getContentSize().width);
    const Cuts targetYs = stretched(ys, getContentSize().height);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            drawPart(canvas, paint, cellOf(xs, ys, column, row), cellOf(targetXs, targetYs, column, row));
        }
    }
}

}  // namespace engine
