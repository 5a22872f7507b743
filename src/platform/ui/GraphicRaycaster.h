#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

class Canvas;

// The hit-testing of the canvas on its object: it finds the graphics whose nearest canvas is that canvas under a
// screen point. Skipped are disabled canvases (this one or any above), graphics with raycast off, and graphics
// under a canvas group that does not block raycasts; alpha plays no part.
class GraphicRaycaster final : public Behaviour {
    ENGINE_TYPE(GraphicRaycaster, Behaviour)

public:
    GraphicRaycaster() = default;

    Canvas* canvas() const;
    // Appends the hits, in no particular order (the event system sorts all raycasters' hits together).
    void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) const;

    static std::vector<GraphicRaycaster*> allRaycasters();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
