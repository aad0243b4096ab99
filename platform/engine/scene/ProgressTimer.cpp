/*
 * Draws a share of a sprite's picture, either as a bar or as a sweep around the centre. The
 * setters only store values, and draw reads them each time it runs. A bar narrows the rectangle
 * given to the inherited drawPart, while a sweep builds its own triangles and texture points.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <numbers>

#include "engine/render/Canvas.h"

namespace engine {

bool ProgressTimer::init(std::string_view pictureName, Type type) {
    type_ = type;
    return Sprite::init(pictureName);
}

// NaN fails the comparison too and becomes 0, so the drawing code can count on 0 to 100.
void ProgressTimer::setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0; }

void ProgressTimer::draw(Canvas& canvas, const Paint& paint) {
    type_ == Type::Bar ? drawBar(canvas, paint) : drawRadial(canvas, paint);
}

void ProgressTimer::drawBar(Canvas& canvas, const Paint& paint) const {
    const Size whole = getSpriteFrame().size;
    // At 25 percent hidden is 0.75, so a 200 wide picture with rate (1, 0) shows 50. Midpoint x 0
    // puts that part at 0, and 0.5 puts it at 75.
    const float hidden = 1 - percentage_ / 100;
    const Size size{whole.width * (1 - changeRate_.x * hidden), whole.height * (1 - changeRate_.y * hidden)};
    const Rect part{{(whole.width - size.width) * midpoint_.x, (whole.height - size.height) * midpoint_.y}, size};
    drawPart(canvas, paint, part, part);
}

void ProgressTimer::drawRadial(Canvas& canvas, const Paint& paint) const {
    const SpriteFrame& frame = getSpriteFrame();
    if (!frame.texture) return;
    const Rect placement = frame.placement();

    // Each eighth of the turn is one triangle from the centre to the picture's edge.
    const auto onEdge = [&](float eighths) {
        const float angle = eighths * std::numbers::pi_v<float> / 4;
        const Point way{reversed_ ? -std::sin(angle) : std::sin(angle), std::cos(angle)};
        // Dividing by twice the larger component lands on the edge of a unit square: one eighth
        // gives (0.5, 0.5), a corner. No triangle therefore has to bend around a corner.
        const Point edge = way / (2 * std::max(std::abs(way.x), std::abs(way.y)));
        return placement.center() + Point(edge.x * placement.size.width, edge.y * placement.size.height);
    };
    const auto inTexture = [&](Point p) {
        // Texture y runs downwards and node y upwards, hence the subtraction from the top.
        return frame.rect.origin + Point(p.x - placement.minX(), placement.maxY() - p.y);
    };
    const float swept = percentage_ / 100 * 8;
    // At 30 percent swept is 2.4: two full eighths, then one cut off at 2.4.
    for (float from = 0; from < swept; ++from) {
        // The centre stands twice so that the four-cornered quad collapses into a triangle.
        const std::array corners{placement.center(), placement.center(), onEdge(from),
                                 onEdge(std::min(from + 1, swept))};
        std::array<Point, 4> source;
        std::ranges::transform(corners, source.begin(), inTexture);
        canvas.drawQuad(paint, corners, frame.texture, source);
    }
}

}  // namespace engine
