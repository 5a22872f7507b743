/*
 * Follows one finger through the engine's touch list and reports when it goes down, moves and
 * lifts. Hub events start or end the drag through OnEvent, while FixedUpdate samples the finger
 * and sends OnDrag. Both paths share _currentState, and ApplyTouch sets the drag origin for a new
 * press and for a change of finger alike. Each Initialize needs its own Dispose, because
 * subscriptions add up.
 */
#include "gameplay/input/CommonInputReader.h"

#include "framework/core/events/EventsManager.h"
#include "platform/input/Input.h"

namespace game {

namespace {

bool IsLifting(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

}  // namespace

void CommonInputReader::OnEvent(std::string_view eventKey, const Params&) {
    if (eventKey == _downEventKey) {
        OnPointerDown();
    } else if (eventKey == _upEventKey) {
        OnPointerUp();
    }
}

void CommonInputReader::Initialize() {
    EventsManager& events = EventsManager::Instance();
    events.Subscribe(_downEventKey, this);
    events.Subscribe(_upEventKey, this);
    // A drag whose finger lifted while nobody listened (a Dispose in one-tap mode keeps the drag) is over; no user
    // is told, since none saw it begin.
    if (_currentState.IsDrag && !IsTrackedTouchDown()) _currentState.IsDrag = false;
    if (_currentState.IsDrag) OnPointerDownEvent().Invoke(_currentState.SourceInputPosition);
}

void CommonInputReader::Dispose() {
    EventsManager& events = EventsManager::Instance();
    events.Unsubscribe(_downEventKey, this);
    events.Unsubscribe(_upEventKey, this);
    // In one-tap mode this ends the drag only if the tracked finger is lifting right now.
    // Otherwise the up event goes out even when no drag was running.
    OnPointerUp();
}

bool CommonInputReader::IsPressed() const {
    return engine::Input::GetMouseButton(0);
}

void CommonInputReader::OnPointerDown() {
    // Without one-tap mode a further press restarts the drag from the first listed touch,
    // whichever finger caused the event.
    if (_useOnlyOneTap && _currentState.IsDrag) return;
    // The listener may report a press the touch list no longer holds.
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    if (touches.empty()) return;
    ApplyTouch(touches.front().fingerId);
}

void CommonInputReader::OnPointerUp() {
    if (!_useOnlyOneTap) {
        EndDrag();
        return;
    }
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    bool trackedLifting = false;
    for (const engine::Touch& touch : touches) {
        if (touch.fingerId == _currentState.TouchId && IsLifting(touch.phase)) trackedLifting = true;
    }
    if (!trackedLifting) return;
    // The drag passes to a finger that is still down: if finger 0 lifts while 1 is held, 1 becomes
    // tracked with its own position as the origin. Listeners then get a second down event with no
    // up event between.
    for (const engine::Touch& touch : touches) {
        if (touch.fingerId != _currentState.TouchId && !IsLifting(touch.phase)) {
            ApplyTouch(touch.fingerId);
            return;
        }
    }
    EndDrag();
}

void CommonInputReader::EndDrag() {
    _currentState.IsDrag = false;
    OnPointerUpEvent().Invoke();
}

void CommonInputReader::ApplyTouch(int touchId) {
    // The id must be set first, because RefreshMousePosition looks the position up by it.
    _currentState.TouchId = touchId;
    RefreshMousePosition();
    _currentState.PrevMousePosition = _mousePosition;
    _currentState.SourceInputPosition = _mousePosition;
    _currentState.IsDrag = true;
    OnPointerDownEvent().Invoke(_currentState.SourceInputPosition);
}

void CommonInputReader::RefreshMousePosition() {
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    if (touches.empty()) return;
    bool found = false;
    int otherId = -1;
    for (const engine::Touch& touch : touches) {
        if (touch.fingerId == _currentState.TouchId) {
            _mousePosition = touch.position;
            found = true;
        } else {
            otherId = touch.fingerId;
        }
    }
    // The tracked finger has left the list, so the last listed one takes over and the drag
    // restarts at its position. Its id comes from this same list, so the nested refresh finds it
    // and the recursion stops there.
    if (!found) ApplyTouch(otherId);
}

bool CommonInputReader::IsTrackedTouchDown() const {
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.fingerId == _currentState.TouchId) return !IsLifting(touch.phase);
    }
    return false;
}

void CommonInputReader::FixedUpdate() {
    if (!_shouldCalculateDragging || !_currentState.IsDrag) return;
    RefreshMousePosition();
    const Vector2 finger = _mousePosition;
    // Measured before the smoothed point moves, so this is the lag behind the finger, not its
    // travel in one step. With the point at x = 0, the finger at 100 and a coefficient of 0.0125,
    // the delta is 100 and the point then moves to 1.25.
    const Vector2 realDelta = finger - _currentState.PrevMousePosition;
    const Vector2 offset = finger - _currentState.SourceInputPosition;
    // This runs before the listener check, so the point keeps trailing the finger while nobody
    // listens.
    _currentState.PrevMousePosition = Vector2::Lerp(_currentState.PrevMousePosition, finger, _coefficientOfConvergence);
    if (OnDrag.empty()) return;
    OnDrag.Invoke(NewInputInfo{finger, realDelta.normalized(), realDelta, offset.normalized(), offset.magnitude()});
}

void CommonInputReader::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_downEventKey", _downEventKey);
    v("_upEventKey", _upEventKey);
    v("_coefficientOfConvergence", _coefficientOfConvergence);
    v("_shouldCalculateDragging", _shouldCalculateDragging);
    v("_useOnlyOneTap", _useOnlyOneTap);
}

}  // namespace game
