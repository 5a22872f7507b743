/*
 * Turns queued finger and keyboard events into the touch list and keyboard input of one frame. The
 * public event calls only append to queues; BeginFrame, run through the engine's input hook, ages
 * the existing touches and then passes each queued event to Apply. Apply either consumes an event
 * or returns false, which puts it back in the queue for the next frame.
 */
#include "platform/input/InputState.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace engine {

namespace {

bool IsEnding(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

void InputState::Install(Engine& engine) {
    // The hook captures a raw this, so the object must stay alive and at the same address while
    // the hook can run.
    engine.hooks().input = [this] { BeginFrame(); };
}

void InputState::Clear() {
    touches_.clear();
    queue_.clear();
    ignored_.clear();
    lastPrimaryPosition_ = Vector2::zero();
    keyboard_.clear();
    keyboardQueue_.clear();
}

void InputState::Press(int fingerId, const Vector2& position) {
    queue_.push_back({EventType::Press, fingerId, position});
}

void InputState::Move(int fingerId, const Vector2& position) {
    queue_.push_back({EventType::Move, fingerId, position});
}

void InputState::Release(int fingerId) {
    queue_.push_back({EventType::Release, fingerId, {}});
}

void InputState::Cancel(int fingerId) {
    queue_.push_back({EventType::Cancel, fingerId, {}});
}

void InputState::TypeText(std::string text) {
    keyboardQueue_.push_back({KeyboardInput::Kind::Text, std::move(text)});
}

void InputState::SubmitText() {
    keyboardQueue_.push_back({KeyboardInput::Kind::Submit, {}});
}

Touch* InputState::Find(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputState::BeginFrame() {
    // Ended touches go before the phases are reset; otherwise they would turn Stationary and stay
    // listed for good.
    std::erase_if(touches_, [](const Touch& t) { return IsEnding(t.phase); });
    const float frameDelta = Engine::Instance().timeState().unscaledDeltaTime;
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
        t.deltaTime = frameDelta;
    }

    // Postponed events are pushed to queue_ during the loop, so the loop needs its own list. They
    // end up ahead of events queued later, which keeps each finger's order.
    std::vector<Event> events;
    events.swap(queue_);
    // Once one event of a finger waits, the later ones wait too, so their order holds.
    std::vector<int> waiting;
    for (const Event& event : events) {
        const bool blocked = std::find(waiting.begin(), waiting.end(), event.fingerId) != waiting.end();
        // For example, a press, move and release of finger 1 in one batch: the press applies, the
        // move waits because the touch is Began, and the release waits behind it. The next frame
        // applies both, so the touch reads Ended with the moved position.
        if (blocked || !Apply(event)) {
            queue_.push_back(event);
            if (!blocked) waiting.push_back(event.fingerId);
        }
    }

    // Saved while an ended touch is still listed, so its final position survives the removal in
    // the next frame.
    if (!touches_.empty()) lastPrimaryPosition_ = touches_.front().position;
    // Clearing before the swap leaves the queue empty, so input lasts one frame.
    keyboard_.clear();
    keyboard_.swap(keyboardQueue_);
}

bool InputState::Apply(const Event& event) {
    const auto ignoredAt = std::find(ignored_.begin(), ignored_.end(), event.fingerId);
    if (ignoredAt != ignored_.end()) {
        // A finger multi-touch-off never tracked: its events vanish with it.
        if (event.type == EventType::Release || event.type == EventType::Cancel) ignored_.erase(ignoredAt);
        // True means consumed, not necessarily applied: the event is not queued again.
        return true;
    }

    Touch* touch = Find(event.fingerId);
    const std::string finger = std::to_string(event.fingerId);
    switch (event.type) {
        case EventType::Press: {
            if (touch) {
                if (IsEnding(touch->phase)) return false;  // the same finger again: next frame, as a new touch
                Debug::LogError("Input: finger " + finger + " pressed while already down; ignored.");
                return true;
            }
            if (!Engine::Instance().settings().multiTouchEnabled && !touches_.empty()) {
                // The tracked finger is leaving this frame: the new one takes its place in the next.
                if (std::all_of(touches_.begin(), touches_.end(), [](const Touch& t) { return IsEnding(t.phase); }))
                    return false;
                // The finger stays here until its own release or cancel arrives, even if the
                // tracked finger lifts first.
                ignored_.push_back(event.fingerId);
                return true;
            }
            Touch added;
            added.fingerId = event.fingerId;
            added.position = event.position;
            added.phase = TouchPhase::Began;
            added.deltaTime = Engine::Instance().timeState().unscaledDeltaTime;
            touches_.push_back(added);
            return true;
        }
        case EventType::Move:
        case EventType::Release:
        case EventType::Cancel: {
            if (!touch) {
                Debug::LogError("Input: finger " + finger + " is not down; event ignored.");
                return true;
            }
            if (touch->phase == TouchPhase::Began) return false;
            if (IsEnding(touch->phase)) {
                Debug::LogError("Input: finger " + finger + " was already released; event ignored.");
                return true;
            }
            if (event.type == EventType::Move) {
                const Vector2 step = event.position - touch->position;
                // Several moves in one frame add up: from x = 10 to 13 and then 18, the delta is 3
                // + 5 = 8. Moving back to 10 makes the delta zero, but the phase stays Moved.
                touch->deltaPosition += step;
                touch->position = event.position;
                if (touch->deltaPosition != Vector2::zero()) touch->phase = TouchPhase::Moved;
            } else {
                touch->phase = event.type == EventType::Release ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            return true;
        }
    }
    return true;
}

}  // namespace engine
