#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace engine {

class Graphic;
class SceneObject;

// One hit of the UI raycast: the graphic's object, in drawing order (later is above).
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition;
};

// What the event system knows of one finger, passed to every pointer handler.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the down (its handler, or the one that would take the click); up goes to it.
    Ref<SceneObject> pointerPress;
    // The object the raycast hit at the press, handled or not.
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
};

}  // namespace engine
