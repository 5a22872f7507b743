/*
 * Keeps root canvases fitted to the screen and finds which canvas above a given one decides its
 * camera, sorting and visibility. The setters for mode, camera, distance and scale store their
 * value and then call PlaceOnScreen, which leaves nested canvases alone. Enabled canvases are
 * listed in EnabledRegistry, and PlaceRootCanvases walks that list to place the roots again. The
 * queries climb the parents on each call, so no cached root can go stale after a re-parent.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/EnabledRegistry.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

// The search starts at the parent object, so a canvas never finds itself; null marks a root.
Canvas* ParentCanvas(const Canvas& canvas) {
    Transform* parent = canvas.transform().parent();
    return parent ? parent->sceneObject().GetComponentInParent<Canvas>(true) : nullptr;
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    PlaceOnScreen();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    PlaceOnScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    if (!std::isfinite(distance)) return;
    planeDistance_ = distance;
    PlaceOnScreen();
}

void Canvas::SetScaleFactor(float factor) {
    // The form !(factor > 0) refuses NaN as well as zero and negatives. PlaceOnScreen divides by
    // this value.
    if (!(factor > 0) || !std::isfinite(factor)) {
        Debug::LogError("Canvas '" + name() + "': scale factor must be positive; kept " + std::to_string(scaleFactor_));
        return;
    }
    scaleFactor_ = factor;
    PlaceOnScreen();
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = ParentCanvas(*canvas)) canvas = parent;
    return *canvas;
}

Canvas& Canvas::sortingCanvas() {
    Canvas* canvas = this;
    // Stops at the nearest overriding canvas: a plain canvas below one that overrides with order 5
    // sorts with 5, whatever order the root has.
    while (!canvas->overrideSorting_) {
        Canvas* parent = ParentCanvas(*canvas);
        if (!parent) break;
        canvas = parent;
    }
    return *canvas;
}

Camera* Canvas::eventCamera() {
    Canvas& root = rootCanvas();
    // The root's mode and camera decide; those set on a nested canvas are not looked at.
    if (root.renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
    return root.worldCamera_.Get();
}

bool Canvas::isDrawn() const {
    if (!isActiveAndEnabled()) return false;
    for (const Canvas* c = ParentCanvas(*this); c; c = ParentCanvas(*c))
        if (!c->enabled()) return false;
    return true;
}

std::vector<Canvas*> Canvas::allCanvases() {
    return EnabledRegistry<Canvas>::Live();
}

void Canvas::ForceUpdateCanvases() {
    LayoutRebuilder::RunPass();
}

void Canvas::PlaceRootCanvases() {
    for (Canvas* canvas : allCanvases())
        if (canvas->isRootCanvas()) canvas->PlaceOnScreen();
}

void Canvas::Awake() {
    // PlaceOnScreen returns early on an object without a RectTransform.
    if (!GetComponent<RectTransform>()) sceneObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    EnabledRegistry<Canvas>::Add(this);
    PlaceOnScreen();
}

void Canvas::OnDisable() {
    EnabledRegistry<Canvas>::Remove(this);
}

void Canvas::AfterFieldsWritten() {
    // Written fields don't pass through SetScaleFactor, so its test is repeated here.
    if (!(scaleFactor_ > 0) || !std::isfinite(scaleFactor_)) {
        Debug::LogError("Canvas '" + name() + "': scale factor must be positive; 1 is used");
        scaleFactor_ = 1;
    }
    if (!std::isfinite(planeDistance_)) {
        Debug::LogError("Canvas '" + name() + "': plane distance must be finite; 100 is used");
        planeDistance_ = 100;
    }
}

void Canvas::PlaceOnScreen() {
    if (!sceneObject().IsInScene() || !isRootCanvas()) return;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    Transform& t = transform();
    rect->SetAnchorMin(Vector2::zero());
    rect->SetAnchorMax(Vector2::zero());
    rect->SetPivot(Vector2(0.5f, 0.5f));
    // The rect is in canvas units and the transform's scale turns them into pixels: a 1080 x 1920
    // screen at scale factor 2 gives a 540 x 960 rect, centred at (540, 960) and scaled by 2 in
    // overlay mode.
    rect->SetSizeDelta(Vector2(width / scaleFactor_, height / scaleFactor_));
    // Children re-parented by hand since the last pass take their anchors' place.
    rect->Refresh();
    Camera* camera = eventCamera();
    if (!camera) {
        t.SetPositionAndRotation(Vector3(width * 0.5f, height * 0.5f, 0), Quaternion::identity());
        t.SetLocalScale(Vector3::one() * scaleFactor_);
        return;
    }
    const Transform& eye = camera->transform();
    // World units per screen pixel at the canvas plane.
    const float viewHeight = camera->orthographic()
                                 ? 2 * camera->orthographicSize()
                                 : 2 * planeDistance_ * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    // With orthographic size 5 the view is 10 units high; over 1000 pixels that is 0.01 units per
    // pixel. At scale factor 2 the rect is 500 high and scaled by 0.02, which is 10 units again.
    const float unitsPerPixel = viewHeight / static_cast<float>(camera->pixelHeight());
    t.SetPositionAndRotation(eye.position() + eye.forward() * planeDistance_, eye.rotation());
    t.SetLocalScale(Vector3::one() * (unitsPerPixel * scaleFactor_));
}

void Canvas::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("renderMode", renderMode_);
    visitor("worldCamera", worldCamera_);
    visitor("planeDistance", planeDistance_);
    visitor("scaleFactor", scaleFactor_);
    visitor("sortingOrder", sortingOrder_);
    visitor("overrideSorting", overrideSorting_);
}

}  // namespace engine
