#pragma once

#include <string>
#include <vector>

#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

namespace engine {

class Engine;

// What the on-screen keyboard sends in a frame: typed text, or its done key. The UI's event system hands it to
// the selected object.
struct KeyboardInput {
    enum class Kind { Text, Submit };
    Kind kind = Kind::Text;
    std::string text;
};

// The touches of the frame and the queue of finger events waiting for the next one. Owned by the engine, which
// applies the queue at the start of every frame (step 1 of the frame).
//
// Life cycle: a finger is Began in the frame its press is applied; later frames read Moved when it moved and
// Stationary when it did not; it is Ended (or Canceled) in the frame its release is applied, still listed, and gone
// in the frame after. A finger keeps Began for its whole first frame: any further event for it that arrives in the
// same batch waits for the next frame, and so does a press of a finger whose release is being shown, so that every
// phase is seen at least once.
// With multi-touch off only one finger is tracked: a press while another finger is down is ignored, and so are that
// finger's later events.
class InputState {
public:
    // Points the engine's input hook at this state; the engine calls it at construction and after every reset.
    void Install(Engine& engine);
    void Clear();

    // Queued for the next frame.
    void Press(int fingerId, const Vector2& position);
    void Move(int fingerId, const Vector2& position);
    void Release(int fingerId);
    void Cancel(int fingerId);
    void TypeText(std::string text);
    void SubmitText();

    // The frame's touches in the order their fingers went down (with multi-touch off, at most one).
    const std::vector<Touch>& touches() const { return touches_; }
    // The primary pointer: the first listed touch; after the last finger has gone, where it was.
    const Vector2& lastPrimaryPosition() const { return lastPrimaryPosition_; }
    // The frame's keyboard input, in the order it was given; each is seen in one frame only.
    const std::vector<KeyboardInput>& keyboard() const { return keyboard_; }

    // Step 1 of the frame: advances the phases and applies the queued events.
    void BeginFrame();

private:
    enum class EventType { Press, Move, Release, Cancel };
    struct Event {
        EventType type;
        int fingerId;
        Vector2 position;
    };

    Touch* Find(int fingerId);
    // False when the event must wait for the next frame.
    bool Apply(const Event& event);

    std::vector<Touch> touches_;
    std::vector<Event> queue_;
    // Fingers pressed while multi-touch was off and another finger was down: their events are dropped.
    std::vector<int> ignored_;
    Vector2 lastPrimaryPosition_;
    std::vector<KeyboardInput> keyboard_;
    std::vector<KeyboardInput> keyboardQueue_;
};

}  // namespace engine
