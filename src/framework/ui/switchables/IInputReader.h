#pragma once

#include "framework/Prelude.h"

namespace game {

// What the UI needs of the touch reader: the finger's down (with where the drag began) and up, between an
// Initialize and a Dispose.
class IInputReader {
public:
    virtual ~IInputReader() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual Event<Vector2>& OnPointerDownEvent() = 0;
    virtual Event<>& OnPointerUpEvent() = 0;
};

}  // namespace game
