#pragma once

#include "framework/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// The stick graphic: a background and a knob that moves inside it.
class CommonInputUiElement : public Behaviour {
    ENGINE_TYPE(CommonInputUiElement, Behaviour)

public:
    Ref<engine::RectTransform> RectTransform() const { return _rectTransform; }
    // The knob at direction × magnitude from the centre, the magnitude kept within half the background's width.
    void SetDirection(const Vector2& direction, float magnitude);

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::RectTransform> _rectTransform;
    Ref<Transform> _stick;
    Ref<engine::Image> _backgroundImage;

protected:
    void Awake() override;
};

}  // namespace game
