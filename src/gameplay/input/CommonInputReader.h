#pragma once

#include <string>

#include "framework/Prelude.h"
#include "framework/core/events/IEventHandler.h"
#include "framework/ui/switchables/IInputReader.h"
#include "gameplay/input/NewInputInfo.h"

namespace game {

// Turns the pointer-down and pointer-up events of a screen-wide pointer listener (two event-hub keys) into one
// tracked finger and, on every physics step while it is down, a smoothed drag record. The UI elements that switch by
// input follow it as their IInputReader.
class CommonInputReader : public Behaviour, public IEventHandler, public IInputReader {
    ENGINE_TYPE(CommonInputReader, Behaviour)

public:
    class InputReaderState {
    public:
        // The smoothed point, which trails the finger.
        Vector2 PrevMousePosition;
        // The drag origin.
        Vector2 SourceInputPosition;
        bool IsDrag = false;
        Vector2 PrevDirection;
        // The engine's finger id of the tracked touch.
        int TouchId = 0;

        void ApplyData(const InputReaderState& other) { *this = other; }
    };

    Event<const NewInputInfo&> OnDrag;
    Event<>& OnPointerUpEvent() override { return _onPointerUpEvent; }
    // With the drag origin.
    Event<Vector2>& OnPointerDownEvent() override { return _onPointerDownEvent; }

    void OnEvent(std::string_view eventKey, const Params& pars) override;
    // Subscribes to both keys (once more per call); a user arriving during a drag is told of it at once.
    void Initialize() override;
    // Unsubscribes one subscription of each key, then handles a pointer up.
    void Dispose() override;

    void RememberState() { _savedState.ApplyData(_currentState); }
    void ApplyState() { _currentState.ApplyData(_savedState); }

    bool IsDrag() const { return _currentState.IsDrag; }
    // The engine reports the primary pointer as held.
    bool IsPressed() const;
    Vector2 MousePosition() const { return _mousePosition; }

    void VisitFields(FieldVisitor& v) override;

    std::string _downEventKey;
    std::string _upEventKey;
    // The share of the way the smoothed point moves toward the finger per physics step.
    float _coefficientOfConvergence = 0.0125f;
    bool _shouldCalculateDragging = true;
    // One tracked finger; another takes over only when it lifts.
    bool _useOnlyOneTap = true;

private:
    Event<> _onPointerUpEvent;
    Event<Vector2> _onPointerDownEvent;

protected:
    void FixedUpdate() override;

    void OnPointerDown();
    void OnPointerUp();
    void ApplyTouch(int touchId);
    void RefreshMousePosition();
    void EndDrag();
    // True while the tracked finger is listed and neither Ended nor Canceled.
    bool IsTrackedTouchDown() const;

    InputReaderState _currentState;
    InputReaderState _savedState;
    Vector2 _mousePosition;
};

}  // namespace game
