#pragma once

#include "platform/math/Vector2.h"

namespace engine {

// Axis-aligned 2D rectangle from its minimum corner (x, y); screen rects are in pixels with the origin bottom-left.
// A negative width or height makes an inverted rect that contains nothing unless allowInverse is given.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float inX, float inY, float inWidth, float inHeight)
        : x(inX), y(inY), width(inWidth), height(inHeight) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax);

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // The edge setters move one edge and keep the opposite one.
    void SetXMin(float value);
    void SetYMin(float value);
    void SetXMax(float value);
    void SetYMax(float value);

    constexpr Vector2 position() const { return {x, y}; }
    void SetPosition(const Vector2& value);
    constexpr Vector2 size() const { return {width, height}; }
    void SetSize(const Vector2& value);
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Keeps the size.
    void SetCenter(const Vector2& value);
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // The minimum edges are inside, the maximum edges are not, so rects that tile never both contain a point.
    bool Contains(const Vector2& point, bool allowInverse = false) const;
    // True when the interiors overlap; rects that only touch do not.
    bool Overlaps(const Rect& other, bool allowInverse = false) const;
};

constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace engine
