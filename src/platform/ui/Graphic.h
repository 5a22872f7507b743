#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Camera;
class Canvas;

// Something drawn on a canvas: the hit targets of the event system. Headless nothing is drawn; colour, rect and
// drawing order are kept exactly.
class Graphic : public Behaviour {
    ENGINE_TYPE(Graphic, Behaviour)

public:
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    RectTransform& rectTransform() const;
    // The nearest canvas on this object or above it; null outside any canvas.
    Canvas* canvas() const;
    // Whether the screen point lies on this graphic's rect as the camera sees it (null: overlay pixel space).
    bool Raycast(const Vector2& screenPoint, Camera* eventCamera) const;

    // Asks the layout pass to place this graphic's layout again (its preferred size changed).
    void SetLayoutDirty();

    void VisitFields(FieldVisitor& visitor) override;

protected:
    Graphic() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
