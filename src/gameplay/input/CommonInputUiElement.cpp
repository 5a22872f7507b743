/*
 * Places a stick's knob inside its background. Awake only reports unset fields, so SetDirection
 * still has to cope with them on its own.
 */
#include "gameplay/input/CommonInputUiElement.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

void CommonInputUiElement::Awake() {
    const std::string name = sceneObject().name();
    if (!_rectTransform) Debug::LogError(name + ": CommonInputUiElement field '_rectTransform' is not set");
    if (!_stick) Debug::LogError(name + ": CommonInputUiElement field '_stick' is not set; the knob cannot move");
    if (!_backgroundImage)
        Debug::LogError(name + ": CommonInputUiElement field '_backgroundImage' is not set; the knob stays centred");
}

void CommonInputUiElement::SetDirection(const Vector2& direction, float magnitude) {
    if (!_stick) return;
    const float limit = _backgroundImage ? _backgroundImage->rectTransform().rect().width * 0.5f : 0.0f;
    // With a background 200 wide the limit is 100: a magnitude of 150 becomes 100, and 40 stays
    // 40. The inner max keeps the upper bound from falling below zero, because std::clamp is
    // undefined when its bounds are reversed.
    const float clamped = std::clamp(magnitude, 0.0f, std::max(0.0f, limit));
    const Vector2 offset = direction * clamped;
    _stick->SetLocalPosition(Vector3(offset.x, offset.y, 0.0f));
}

void CommonInputUiElement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_rectTransform", _rectTransform);
    v("_stick", _stick);
    v("_backgroundImage", _backgroundImage);
}

}  // namespace game
