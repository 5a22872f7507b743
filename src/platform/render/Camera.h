#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace engine {

// A view into the world. Headless nothing is drawn, but every projection the game asks of a camera is computed:
// screen points are pixels of Screen with the origin bottom-left, viewport points run 0..1 over the camera's rect,
// and the z of a screen or viewport point is the depth in world units along the camera's forward (negative behind
// it). View space is left-handed like the world, the camera looking down +Z (see Matrix4x4.h).
class Camera final : public Behaviour {
    ENGINE_TYPE(Camera, Behaviour)

public:
    Camera() = default;

    // The first enabled camera, on an active object, with isMain set, in the order cameras were enabled; null
    // when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    // Stands in for the "MainCamera" tag.
    bool isMain() const { return isMain_; }
    void SetIsMain(bool isMain) { isMain_ = isMain; }

    // Projection
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Vertical, in degrees; clamped to [0.00001, 179]. NaN is ignored.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    // Half the vertical view height in world units. NaN is ignored.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    float nearClipPlane() const { return nearClipPlane_; }
    // NaN is ignored. Projections stay defined for any value; only the ray origin and the matrix use the planes.
    void SetNearClipPlane(float distance);
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance);
    // Width over height of the pixel rect unless set; ResetAspect returns to that.
    float aspect() const;
    // Non-positive or non-finite values are refused with an error.
    void SetAspect(float aspect);
    void ResetAspect() { aspectOverride_ = 0; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }

    // Viewport: rect in 0..1 of the screen (clamped to it), pixelRect in pixels. Pixel sizes are at least 1.
    const Rect& rect() const { return rect_; }
    void SetRect(const Rect& rect);
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // Matrices: world to view space (left-handed, see above) and view to OpenGL-style clip space.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // Conversions
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // z is the distance in front of the camera at which the world point lies.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point (z is ignored): away from the eye in perspective, along the camera's
    // forward when orthographic.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void AfterFieldsWritten() override;

private:
    // The view-space point at viewport (x, y) and depth z.
    Vector3 ViewportToView(float x, float y, float z) const;
    float HalfHeightAt(float depth) const;

    bool isMain_ = false;
    bool orthographic_ = false;
    static constexpr float kDefaultFieldOfView = 60;
    static constexpr float kDefaultOrthographicSize = 5;
    static constexpr float kDefaultNearClipPlane = 0.3f;
    static constexpr float kDefaultFarClipPlane = 1000;

    float fieldOfView_ = kDefaultFieldOfView;
    float orthographicSize_ = kDefaultOrthographicSize;
    float nearClipPlane_ = kDefaultNearClipPlane;
    float farClipPlane_ = kDefaultFarClipPlane;
    float aspectOverride_ = 0;  // 0: from the pixel rect
    float depth_ = 0;
    int cullingMask_ = -1;
    // The engine's default clear colour.
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.019607844f};
    Rect rect_{0, 0, 1, 1};
};

}  // namespace engine
