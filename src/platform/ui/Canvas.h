#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

template <>
struct EnumNames<RenderMode> {
    static constexpr EnumValue values[] = {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}};
};

// The root of a piece of UI. A root canvas covers the screen: an overlay canvas lives in pixel space (world x, y =
// screen pixels), a screen-space-camera canvas stands `planeDistance` in front of its camera, turned with it and
// scaled so that its rect fills the camera's view. A canvas below another one draws with it, unless it overrides
// the sorting. A disabled canvas hides and un-hits everything below it.
class Canvas final : public Behaviour {
    ENGINE_TYPE(Canvas, Behaviour)

public:
    Canvas() = default;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    // Screen pixels per canvas unit.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // The canvas whose sorting order this one draws with: itself when root or overriding, else its parent's.
    Canvas& sortingCanvas();
    // The camera input on this canvas is seen through: null for overlay (and for a camera canvas without camera).
    Camera* eventCamera();
    // Enabled, on an active object, and every canvas above it enabled too.
    bool isDrawn() const;

    // Every enabled canvas on an active object, in the order they were enabled.
    static std::vector<Canvas*> allCanvases();
    // Places the root canvases on the screen and runs the pending layout rebuilds now.
    static void ForceUpdateCanvases();
    // The root canvases follow the screen and their cameras: part of the layout pass.
    static void PlaceRootCanvases();

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void AfterFieldsWritten() override;
    void OnDisable() override;

private:
    void PlaceOnScreen();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    float scaleFactor_ = 1;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

}  // namespace engine
