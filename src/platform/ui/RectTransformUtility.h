#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen pixels and UI rects. The camera is the canvas's event camera (Canvas::eventCamera):
// null means an overlay canvas, whose world space is the screen's pixel space.
class RectTransformUtility {
public:
    static Ray ScreenPointToRay(Camera* camera, const Vector2& screenPoint);
    static Vector2 WorldToScreenPoint(Camera* camera, const Vector3& worldPoint);
    // Where the screen point meets the rect's plane; false when the plane runs along the view or lies behind it.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   Camera* camera, Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint, Camera* camera);
};

}  // namespace engine
