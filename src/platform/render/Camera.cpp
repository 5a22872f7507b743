/*
 * Keeps a static list of enabled cameras and converts points between world, viewport and screen
 * space. A world point goes into view space through the transform, is divided by the view's half
 * extents at its depth, and is then scaled into the pixel rect; the reverse path undoes the same
 * steps. Both directions take their extents from HalfHeightAt and aspect, so they agree with each
 * other. The setters and AfterFieldsWritten hold field of view, orthographic size and clip planes
 * to the same rules.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/FieldErrors.h"
#include "platform/core/Fields.h"
#include "platform/core/ResetHooks.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Screen.h"

namespace engine {

namespace {

// HalfHeightAt takes the tangent of half this angle: at 0 the view would have no height, and
// towards 180 the tangent grows without bound. At 179 it is about 115.
constexpr float kMinFieldOfView = 0.00001f;
constexpr float kMaxFieldOfView = 179.0f;

// A function-local static, built on first use whatever the order of static initialization. The
// reset hook is added once, on that first call, and empties the list. Entries can turn null, so
// readers test each Ref.
std::vector<Ref<Camera>>& EnabledCameras() {
    static std::vector<Ref<Camera>> cameras;
    static const bool registered = (ResetHooks::Add([] { cameras.clear(); }), true);
    (void)registered;
    return cameras;
}

// a / b that stays finite: a point on the camera's own plane (or a zero-size view) lands far off screen, not at NaN.
float Ratio(float a, float b) {
    constexpr float kTiny = 1e-20f;
    // copysign keeps the side of a zero or tiny divisor: -0 becomes -1e-20, so the result still
    // points the right way.
    if (std::fabs(b) < kTiny) b = std::copysign(kTiny, b);
    const float r = a / b;
    // NaN remains possible when an input is NaN or both are infinite, and clamp would pass it
    // through.
    if (std::isnan(r)) return 0;
    return std::clamp(r, -1e20f, 1e20f);
}

}  // namespace

Camera* Camera::main() {
    for (const Ref<Camera>& ref : EnabledCameras()) {
        Camera* camera = ref.Get();
        // Being listed is not enough. The flag and the active state are read at call time, so
        // SetIsMain takes effect without touching the list.
        if (camera && camera->isMain_ && camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const Ref<Camera>& ref : EnabledCameras())
        if (Camera* camera = ref.Get(); camera && camera->isActiveAndEnabled()) out.push_back(camera);
    return out;
}

void Camera::OnEnable() {
    auto& cameras = EnabledCameras();
    // Dropping the camera's own entry first prevents duplicates and puts a re-enabled camera at
    // the end, which main and allCameras rely on for their order. Dead entries go in the same
    // pass.
    std::erase_if(cameras, [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
    cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(EnabledCameras(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
}

void Camera::SetFieldOfView(float degrees) {
    // NaN has to be refused before the clamp, which would return it unchanged. In range terms, 200
    // is stored as 179 and -5 as 0.00001.
    if (AcceptsField(*this, "fieldOfView", degrees, FieldRules::NotNaN))
        fieldOfView_ = std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

void Camera::SetOrthographicSize(float size) {
    // No clamp here, unlike the field of view. A size of 0 reaches WorldToViewportPoint, where
    // Ratio keeps the division finite.
    if (AcceptsField(*this, "orthographicSize", size, FieldRules::NotNaN)) orthographicSize_ = size;
}

void Camera::SetNearClipPlane(float distance) {
    if (AcceptsField(*this, "nearClipPlane", distance, FieldRules::NotNaN)) nearClipPlane_ = distance;
}

void Camera::SetFarClipPlane(float distance) {
    if (AcceptsField(*this, "farClipPlane", distance, FieldRules::NotNaN)) farClipPlane_ = distance;
}

float Camera::aspect() const {
    if (aspectOverride_ > 0) return aspectOverride_;
    const Rect pixels = pixelRect();
    // pixelRect is at least 1 by 1, so this never divides by zero.
    return pixels.width / pixels.height;
}

void Camera::SetAspect(float aspect) {
    // Written as !(aspect > 0) so that NaN fails as well. A refused value leaves the earlier
    // override in place.
    if (!(aspect > 0) || !std::isfinite(aspect)) {
        Debug::LogError("Camera '" + name() + "': aspect " + std::to_string(aspect) + " is invalid; ignored.");
        return;
    }
    aspectOverride_ = aspect;
}

void Camera::SetRect(const Rect& rect) {
    auto finite = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
    const float xMin = std::clamp(finite(rect.xMin(), 0), 0.0f, 1.0f);
    const float yMin = std::clamp(finite(rect.yMin(), 0), 0.0f, 1.0f);
    // The clamped minimum is the lower bound, so the rect cannot turn inside out. Edges 1.2 and
    // 1.5 both become 1, a zero width that pixelRect widens to one pixel.
    const float xMax = std::clamp(finite(rect.xMax(), 1), xMin, 1.0f);
    const float yMax = std::clamp(finite(rect.yMax(), 1), yMin, 1.0f);
    rect_ = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return Rect(rect_.x * w, rect_.y * h, std::max(1.0f, rect_.width * w), std::max(1.0f, rect_.height * h));
}

int Camera::pixelWidth() const {
    return std::max(1, static_cast<int>(std::lround(pixelRect().width)));
}

int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(pixelRect().height)));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return cameraToWorldMatrix().inverse();
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Unit scale leaves the object's own scale out of the view, matching WorldToViewportPoint,
    // which uses position and rotation alone.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic_) return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
    // Size 5 at aspect 2 spans -10..10 across and -5..5 up.
    const float halfWidth = orthographicSize_ * aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_, nearClipPlane_,
                            farClipPlane_);
}

float Camera::HalfHeightAt(float depth) const {
    if (orthographic_) return orthographicSize_;
    // Grows linearly with depth: 60 degrees at depth 10 gives 10 * tan(30°), about 5.77. It is 0
    // at the camera and negative behind it.
    return depth * std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::ViewportToView(float x, float y, float z) const {
    const float halfHeight = HalfHeightAt(z);
    const float halfWidth = halfHeight * aspect();
    return {(x * 2 - 1) * halfWidth, (y * 2 - 1) * halfHeight, z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    const Vector3 view = Quaternion::Inverse(t.rotation()) * (world - t.position());
    // Behind a perspective camera the divide by a negative depth mirrors x and y, as the projection does.
    const float halfHeight = HalfHeightAt(view.z);
    const float halfWidth = halfHeight * aspect();
    // The inverse of ViewportToView. With an orthographic size of 5, a view y of 2.5 gives 0.5 +
    // 0.5 * 0.5 = 0.75.
    return {0.5f + 0.5f * Ratio(view.x, halfWidth), 0.5f + 0.5f * Ratio(view.y, halfHeight), view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect pixels = pixelRect();
    // For a pixel rect starting at x 400 and 400 wide, screen x 600 gives 0.5. Points outside the
    // rect give values outside 0..1.
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return transform().position() + transform().rotation() * ViewportToView(viewport.x, viewport.y, viewport.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Quaternion rotation = transform().rotation();
    const Vector3 origin = transform().position() + rotation * ViewportToView(viewport.x, viewport.y, nearClipPlane_);
    // Orthographic rays are parallel, so the viewport point moves the origin and not the
    // direction.
    if (orthographic_) return Ray(origin, rotation * Vector3::forward());
    // The direction through the point at unit depth does not depend on the near plane.
    return Ray(origin, rotation * ViewportToView(viewport.x, viewport.y, 1));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

// rect_ and aspectOverride_ are not visited, so a visitor leaves them as they are.
void Camera::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    visitor("isMain", isMain_);
    visitor("orthographic", orthographic_);
    visitor("fieldOfView", fieldOfView_);
    visitor("orthographicSize", orthographicSize_);
    visitor("nearClipPlane", nearClipPlane_);
    visitor("farClipPlane", farClipPlane_);
    visitor("depth", depth_);
    visitor("cullingMask", cullingMask_);
    visitor("backgroundColor", backgroundColor_);
}

void Camera::AfterFieldsWritten() {
    // Content writes the fields directly: hold them to what the setters allow.
    KeepFieldValid(*this, "fieldOfView", fieldOfView_, kDefaultFieldOfView, FieldRules::NotNaN);
    // Must follow the NaN check above, because clamp lets NaN through.
    fieldOfView_ = std::clamp(fieldOfView_, kMinFieldOfView, kMaxFieldOfView);
    KeepFieldValid(*this, "orthographicSize", orthographicSize_, kDefaultOrthographicSize, FieldRules::NotNaN);
    KeepFieldValid(*this, "nearClipPlane", nearClipPlane_, kDefaultNearClipPlane, FieldRules::NotNaN);
    KeepFieldValid(*this, "farClipPlane", farClipPlane_, kDefaultFarClipPlane, FieldRules::NotNaN);
}

}  // namespace engine
