/*
 * Collects the graphics of one canvas under a screen point by filtering the registry of all
 * enabled graphics, while enabled raycasters keep a registry of their own for callers to go
 * through.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EnabledRegistry.h"
#include "platform/ui/Graphic.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

void GraphicRaycaster::Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) const {
    Canvas* own = canvas();
    if (!own || !own->isDrawn()) return;
    Camera* camera = own->eventCamera();
    for (Graphic* graphic : EnabledRegistry<Graphic>::Live()) {
        // A graphic under a nested canvas has that inner canvas as its nearest, so it is left to
        // the inner canvas's raycaster and not reported twice.
        if (!graphic->raycastTarget() || !graphic->isActiveAndEnabled() || graphic->canvas() != own) continue;
        if (!CanvasGroup::AllowsRaycasts(graphic->sceneObject())) continue;
        if (!graphic->Raycast(screenPoint, camera)) continue;
        results.push_back(RaycastResult{Ref<SceneObject>(&graphic->sceneObject()), Ref<Graphic>(graphic), screenPoint});
    }
}

// The list is returned by value, so the caller holds its own vector.
std::vector<GraphicRaycaster*> GraphicRaycaster::allRaycasters() {
    return EnabledRegistry<GraphicRaycaster>::Live();
}

void GraphicRaycaster::OnEnable() {
    EnabledRegistry<GraphicRaycaster>::Add(this);
}

void GraphicRaycaster::OnDisable() {
    EnabledRegistry<GraphicRaycaster>::Remove(this);
}

}  // namespace engine
