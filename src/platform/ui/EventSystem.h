#pragma once

#include <map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

class SceneObject;
struct Touch;
struct KeyboardInput;

// Turns the frame's touches into pointer events on the UI. Only the current event system (the last one enabled,
// on an active object) works: deactivating its object stops all UI input. Every frame, after the Starts and before
// Update, it reads the platform's touches of that frame (the one injection path) and, per finger:
// - press: the topmost hit graphic of all raycasters (later in drawing order: overlay canvases above camera ones,
//   then the sorting canvas's order, then hierarchy order with later siblings above) takes the press even when
//   nothing handles it, so nothing below sees it; pointer-down goes up the parents to the first handler;
// - move: past the drag threshold the drag starts on the object that takes drags, which then gets every move;
// - release: pointer-up, then click and end-drag. Up, drag and end-drag go to the objects that took the down and
//   the drag even when their canvas has been switched off since; the click comes only when the release is over
//   the same object, that object and its canvas groups are interactable, and the touch was not cancelled.
// Selection: a press deselects the selected object unless it lands on that object (the one taking selection from
// the hit up its parents); what takes the press may then select itself (an input field does). After the frame's
// touches, the frame's keyboard input goes to the selected object's keyboard handlers.
class EventSystem final : public Behaviour {
    ENGINE_TYPE(EventSystem, Behaviour)

public:
    EventSystem() = default;

    static EventSystem* current();

    // Pixels a finger must travel before a drag starts.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels);

    // Every hit under the point, topmost first.
    void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results) const;
    bool IsPointerOverGameObject(int pointerId) const;

    // The selected object: OnDeselect goes to the one before, then OnSelect to the new one. Null deselects.
    SceneObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(SceneObject* selected);

    // The first object from `start` up through its parents with an enabled component implementing I.
    template <class I>
    static SceneObject* GetEventHandler(SceneObject* start);

    // The frame's dispatch (installed in the engine's hooks).
    static void DispatchFrame();

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool HasHandler(const SceneObject& object, bool (*implements)(Component&));
    static SceneObject* FindHandler(SceneObject* start, bool (*implements)(Component&));
    void Process();
    void Press(PointerEventData& pointer);
    void Drag(PointerEventData& pointer);
    void Release(PointerEventData& pointer, bool canceled);
    void SendKeyboard(const KeyboardInput& input);
    RaycastResult TopHit(const Vector2& screenPoint) const;

    int pixelDragThreshold_ = 10;
    std::map<int, PointerEventData> pointers_;
    Ref<SceneObject> selected_;
};

template <class I>
SceneObject* EventSystem::GetEventHandler(SceneObject* start) {
    return FindHandler(start, [](Component& c) { return dynamic_cast<I*>(&c) != nullptr; });
}

}  // namespace engine
