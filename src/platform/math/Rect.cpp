/*
 * Edits and tests a rectangle stored as a corner plus a size, so maximum edges are derived and
 * moving a minimum edge must also rewrite the size. The point and overlap tests can first work on
 * copies flipped to positive size.
 */
#include "platform/math/Rect.h"

namespace engine {

namespace {

// Same area with a non-negative width and height.
Rect Uninverted(const Rect& rect) {
    Rect result = rect;
    if (result.width < 0.0f) {
        // The corner moves while width is still negative: x 10, width -4 becomes x 6, width 4.
        result.x += result.width;
        result.width = -result.width;
    }
    if (result.height < 0.0f) {
        result.y += result.height;
        result.height = -result.height;
    }
    return result;
}

}  // namespace

Rect Rect::MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

void Rect::SetXMin(float value) {
    // Read before x changes, since xMax() is x + width. With x 2 and width 5, SetXMin(4) leaves
    // width 3; a value beyond 7 inverts the rect.
    const float oldMax = xMax();
    x = value;
    width = oldMax - x;
}

void Rect::SetYMin(float value) {
    const float oldMax = yMax();
    y = value;
    height = oldMax - y;
}

void Rect::SetXMax(float value) {
    width = value - x;
}

void Rect::SetYMax(float value) {
    height = value - y;
}

void Rect::SetPosition(const Vector2& value) {
    x = value.x;
    y = value.y;
}

void Rect::SetSize(const Vector2& value) {
    width = value.x;
    height = value.y;
}

void Rect::SetCenter(const Vector2& value) {
    x = value.x - width * 0.5f;
    y = value.y - height * 0.5f;
}

bool Rect::Contains(const Vector2& point, bool allowInverse) const {
    const Rect rect = allowInverse ? Uninverted(*this) : *this;
    return point.x >= rect.xMin() && point.x < rect.xMax() && point.y >= rect.yMin() && point.y < rect.yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    const Rect a = allowInverse ? Uninverted(*this) : *this;
    const Rect b = allowInverse ? Uninverted(other) : other;
    return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
}

}  // namespace engine
