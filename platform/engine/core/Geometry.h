/*
 * Supplies the value types for positions, sizes, rectangles, colours and affine maps. Numbers of
 * mixed types are turned into floats on construction, and the arithmetic returns new values, so
 * only += and -= change a point in place. A rectangle stores one corner and an extent and works
 * out its far edges when asked. Transforms map points and combine from right to left, the right
 * operand acting first.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A position or a displacement. The y axis points up.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    // Each parameter deduces its own type, so an int and a double may be mixed, as in Point(1,
    // 0.5). The explicit casts let braces accept them without a narrowing error. Integers beyond
    // 2^24 may lose their last digits in a float.
    constexpr Point(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    // std::hypot avoids overflow in the squares of large coordinates. A displacement of (3, 4) has
    // length 5.
    float length() const { return std::hypot(x, y); }
    float distanceTo(Point other) const { return (other - *this).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    // An offset from the size's own corner, not a place in the plane; Rect::center adds the origin
    // to it.
    constexpr Point center() const { return {width / 2, height / 2}; }
};

// With y pointing up, the origin is the bottom left corner as long as the size is not negative.
// Nothing reorders the corners: a negative width puts maxX below minX, and contains is then false
// for every point.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Number auto x, Number auto y, Number auto w, Number auto h) : origin(x, y), size(w, h) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    // Empty is about area, not about contains: Rect(2, 2, 0, 0) is empty, yet it contains the
    // point (2, 2) because edges count.
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    /// The edges belong to the rectangle.
    constexpr bool contains(Point p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    // Touching is enough: a rectangle from x 0 to 10 and one from 10 to 20 intersect if their y
    // ranges meet too.
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
};

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color() = default;
    // The casts keep the low eight bits, so 256 becomes 0 and -1 becomes 255. Callers that compute
    // a channel have to clamp it to 0 to 255 first.
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(static_cast<uint8_t>(red)),
          g(static_cast<uint8_t>(green)),
          b(static_cast<uint8_t>(blue)),
          a(static_cast<uint8_t>(alpha)) {}
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
}  // namespace colors

namespace anchor {
// Fractions along each axis, with y 1 at the top because y points up.
inline constexpr Point kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Point kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Point kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
}  // namespace anchor

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    // The defaults make the identity, which leaves each point where it is.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle round the mapped one.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner shift passes through the outer map before the outer shift is added. With an
        // outer map that doubles and moves x by 5, and an inner one that moves x by 3, tx is 2 * 3
        // + 5 = 11; in the opposite order it is 5 + 3 = 8.
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// A map that flattens the plane has no inverse; every point then lands far away, so that nothing is hit.
    Transform inverse() const;
};

}  // namespace engine
