#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const Point low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    return {low.x, low.y, std::max(0.f, std::min(maxX(), other.maxX()) - low.x),
            std::max(0.f, std::min(maxY(), other.maxY()) - low.y)};
}

Rect Rect::united(const Rect& other) const {
    const Point low{std::min(minX(), other.minX()), std::min(minY(), other.minY())};
    return {low.x, low.y, std::max(maxX(), other.maxX()) - low.x, std::max(maxY(), other.maxY()) - low.y};
}

Rect Transform::apply(const Rect& rect) const {
    const Point center = apply(rect.center());
    const Size size{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                    std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
    return {center - size.center(), size};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e6f;
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-9f) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
