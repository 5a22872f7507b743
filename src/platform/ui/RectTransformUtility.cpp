/*
 * Turns a screen point into a ray, meets it with the plane of a rect and moves the hit into the
 * rect's local space, where containment is a plain 2D test. The queries form a chain: the
 * containment test calls the local conversion, which calls the world one, which builds the ray.
 * When a conversion returns false, the caller's output point is left unwritten.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(Camera* camera, const Vector2& screenPoint) {
    if (camera) return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
    // With no camera the ray starts at the pixel itself on z = 0, so all overlay rays are
    // parallel.
    return Ray(Vector3(screenPoint.x, screenPoint.y, 0), Vector3::forward());
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, const Vector3& worldPoint) {
    if (!camera) return Vector2(worldPoint.x, worldPoint.y);
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return Vector2(screen.x, screen.y);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              Camera* camera, Vector3& worldPoint) {
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Transform& t = rect.transform();
    const Vector3 normal = t.rotation() * Vector3::back();
    const float along = Vector3::Dot(ray.direction, normal);
    // The divisor below nears zero when the ray runs along the plane, which would give a huge or
    // infinite distance.
    if (std::fabs(along) < 1e-6f) return false;
    // An unrotated overlay rect at z = 5, with forward as +z, gives -5 / -1 = 5.
    const float distance = Vector3::Dot(t.position() - ray.origin, normal) / along;
    // Overlay rays have no eye: a plane on either side of z = 0 counts.
    if (camera && distance < 0) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              Camera* camera, Vector2& localPoint) {
    // A rect scaled to nothing on an axis has no inverse: no screen point lies in it (its graphic takes no press).
    const Vector3 scale = rect.transform().lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.transform().InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        Camera* camera) {
    Vector2 local;
    // The conversion must come first, since local holds a hit only when it succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

}  // namespace engine
