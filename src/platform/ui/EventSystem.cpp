/*
 * Turns each frame's touches and keyboard input into handler calls on UI objects. DispatchFrame
 * picks one current system; its Process raycasts every touch, then runs Press for a new finger, or
 * Drag and, at the end, Release for a known one. Each finger's state lives in pointers_ between
 * frames, from its press until it ends or the system is disabled. Keyboard input skips raycasting
 * and goes to the selected object, after the touches, so a press in the same frame can still
 * change the selection.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EnabledRegistry.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Selectable.h"

namespace engine {

namespace {

// Sends the event to every enabled handler on the target; a handler that throws is logged and the others still
// get the event.
template <class I, class... Params, class... Args>
void Execute(SceneObject* target, void (I::*method)(Params...), Args&&... args) {
    if (!target) return;
    for (I* handler : target->GetComponents<I>()) {
        // Handler interfaces don't derive from Component, so a cross-cast is needed to ask whether
        // the component is enabled.
        auto* component = dynamic_cast<Component*>(handler);
        if (!component || !component->isActiveAndEnabled()) continue;
        try {
            (handler->*method)(args...);
        } catch (...) {
            Debug::LogException(std::current_exception(), "UI event on '" + target->name() + "'");
        }
    }
}

// Drawing order: overlay canvases above camera canvases, then the sorting order, then the hierarchy (a parent
// below its children, later siblings above earlier ones).
struct DrawKey {
    int overlay = 0;
    int sortingOrder = 0;
    std::vector<int> path;

    bool operator<(const DrawKey& o) const {
        if (overlay != o.overlay) return overlay < o.overlay;
        if (sortingOrder != o.sortingOrder) return sortingOrder < o.sortingOrder;
        // Vectors compare element by element and a prefix is smaller: parent {0, 1} is below its
        // child {0, 1, 2}, and both are below the later sibling {0, 2}.
        return path < o.path;
    }
};

DrawKey KeyOf(Graphic& graphic) {
    DrawKey key;
    if (Canvas* canvas = graphic.canvas()) {
        // Overlay or camera is the root canvas's choice, while the order comes from the nearest
        // overriding canvas. A graphic on no canvas keeps 0 for both.
        key.overlay = canvas->rootCanvas().renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
        key.sortingOrder = canvas->sortingCanvas().sortingOrder();
    }
    const Transform* t = &graphic.transform();
    // The path is collected from the leaf upwards and reversed at the end. The top object has no
    // parent to be a sibling under, so its place among the scene's roots is used.
    for (; t->parent(); t = t->parent()) key.path.push_back(t->GetSiblingIndex());
    const auto& roots = Engine::Instance().scene().roots();
    key.path.push_back(static_cast<int>(std::find(roots.begin(), roots.end(), &t->sceneObject()) - roots.begin()));
    std::reverse(key.path.begin(), key.path.end());
    return key;
}

bool Interactable(const SceneObject& object) {
    if (!CanvasGroup::AllowsInteraction(object)) return false;
    // One non-interactable Selectable is enough to refuse; an object without any passes.
    for (Selectable* selectable : object.GetComponents<Selectable>())
        if (!selectable->interactable()) return false;
    return true;
}

}  // namespace

EventSystem* EventSystem::current() {
    const auto all = EnabledRegistry<EventSystem>::Live();
    // The system enabled last wins; when it is disabled, the one enabled before it takes over.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->isActiveAndEnabled()) return *it;
    return nullptr;
}

void EventSystem::SetSelectedGameObject(SceneObject* selected) {
    SceneObject* previous = selected_.Get();
    if (selected == previous) return;
    // Stored before any handler runs, so a nested call from OnDeselect starts from the new state.
    // If A gives way to B and A's handler selects C, the nested call finishes first and B gets no
    // OnSelect.
    selected_ = selected;
    Execute(previous, &IDeselectHandler::OnDeselect);
    // A deselect handler may have chosen another selection: that one stands.
    if (selected_.Get() == selected) Execute(selected, &ISelectHandler::OnSelect);
}

void EventSystem::SetPixelDragThreshold(int pixels) {
    // Drag compares squares, so a negative threshold would act like its positive twin; 0 starts a
    // drag on the first update after the press.
    pixelDragThreshold_ = std::max(0, pixels);
}

void EventSystem::OnEnable() {
    EnabledRegistry<EventSystem>::Add(this);
}

void EventSystem::OnDisable() {
    EnabledRegistry<EventSystem>::Remove(this);
    // Input stops with the system: a finger down now gets no up later.
    pointers_.clear();
}

void EventSystem::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    for (GraphicRaycaster* raycaster : GraphicRaycaster::allRaycasters())
        if (raycaster->isActiveAndEnabled()) raycaster->Raycast(screenPoint, results);
    std::vector<std::pair<DrawKey, RaycastResult>> keyed;
    keyed.reserve(results.size());
    // Keys are worked out once per hit because each one walks up the hierarchy, too much to repeat
    // in every comparison.
    for (RaycastResult& r : results) keyed.emplace_back(KeyOf(*r.graphic), std::move(r));
    // The swapped comparison puts the topmost graphic first, where TopHit takes it; hits with
    // equal keys keep the raycasters' order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    results.clear();
    for (auto& [key, r] : keyed) results.push_back(std::move(r));
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Only a finger that is down has an entry, so the answer is false once it is lifted, and also
    // while its own press is still being handled.
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerCurrentRaycast.gameObject != nullptr;
}

RaycastResult EventSystem::TopHit(const Vector2& screenPoint) const {
    std::vector<RaycastResult> hits;
    RaycastAll(screenPoint, hits);
    // A miss still carries the screen point, with a null object that the handler searches accept.
    if (hits.empty()) return RaycastResult{nullptr, nullptr, screenPoint};
    return hits.front();
}

bool EventSystem::HasHandler(const SceneObject& object, bool (*implements)(Component&)) {
    return std::any_of(object.components().begin(), object.components().end(),
                       [&](Component* c) { return c->isActiveAndEnabled() && implements(*c); });
}

SceneObject* EventSystem::FindHandler(SceneObject* start, bool (*implements)(Component&)) {
    // The start object itself is tested first, so the nearest handler wins; a null start gives
    // null.
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        if (HasHandler(t->sceneObject(), implements)) return &t->sceneObject();
    return nullptr;
}

void EventSystem::DispatchFrame() {
    if (EventSystem* system = current())
        system->Process();
    else if (!Engine::Instance().input().keyboard().empty())
        Debug::LogWarning("Keyboard: input with no event system working; ignored.");
}

void EventSystem::Process() {
    // Handlers may switch this system off (which forgets every pointer) or press again: each finger is worked on a
    // copy that goes back only while the system still runs.
    for (const Touch& touch : Engine::Instance().input().touches()) {
        PointerEventData pointer;
        if (touch.phase == TouchPhase::Began) {
            pointer.pointerId = touch.fingerId;
            pointer.position = pointer.pressPosition = touch.position;
            pointer.pointerCurrentRaycast = TopHit(touch.position);
            Press(pointer);
        } else {
            auto it = pointers_.find(touch.fingerId);
            // A finger that went down before this system was working is not its business.
            if (it == pointers_.end()) continue;
            pointer = it->second;
            // The delta needs the previous position, so it is taken before the overwrite: from x =
            // 100 to 112 it is 12, and in the other order it would be 0.
            pointer.delta = touch.position - pointer.position;
            pointer.position = touch.position;
            pointer.pointerCurrentRaycast = TopHit(touch.position);
            // Runs in the finger's last frame too, so the final movement arrives before the up and
            // the end of the drag.
            Drag(pointer);
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                // Forgotten before the handlers run, and the continue below skips the write-back,
                // so an ended finger can't return to the map.
                pointers_.erase(touch.fingerId);
                Release(pointer, touch.phase == TouchPhase::Canceled);
                if (!isActiveAndEnabled()) return;
                continue;
            }
        }
        // OnDisable has just emptied the map; storing this copy would bring back a press that the
        // system has dropped.
        if (!isActiveAndEnabled()) return;
        pointers_[touch.fingerId] = std::move(pointer);
    }
    for (const KeyboardInput& input : Engine::Instance().input().keyboard()) {
        if (!isActiveAndEnabled()) return;
        SendKeyboard(input);
    }
}

void EventSystem::SendKeyboard(const KeyboardInput& input) {
    SceneObject* selected = selected_.Get();
    // Only the selected object itself is asked, not its parents.
    if (!selected ||
        !HasHandler(*selected, [](Component& c) { return dynamic_cast<IKeyboardHandler*>(&c) != nullptr; })) {
        Debug::LogWarning(std::string("Keyboard: ") +
                          (input.kind == KeyboardInput::Kind::Text ? "text typed" : "text submitted") +
                          " with no input field selected; ignored.");
        return;
    }
    if (input.kind == KeyboardInput::Kind::Text)
        Execute(selected, &IKeyboardHandler::OnTypeText, input.text);
    else
        Execute(selected, &IKeyboardHandler::OnSubmitText);
}

void EventSystem::Press(PointerEventData& pointer) {
    SceneObject* hit = pointer.pointerCurrentRaycast.gameObject.Get();
    pointer.eligibleForClick = true;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    pointer.rawPointerPress = hit;
    // A press anywhere but on the selected object ends the selection (an input field loses the keyboard).
    if (SceneObject* selected = selected_.Get(); selected && GetEventHandler<ISelectHandler>(hit) != selected)
        SetSelectedGameObject(nullptr);
    SceneObject* pressed = GetEventHandler<IPointerDownHandler>(hit);
    Execute(pressed, &IPointerDownHandler::OnPointerDown, pointer);
    // Without a down handler the nearest click handler becomes the pressed object, so Release can
    // still match it for a click.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);
    pointer.pointerPress = pressed;
    pointer.clickCount = 1;
    // Searched separately from the press: a button inside a draggable area gives the button as
    // pointerPress and the area as pointerDrag.
    SceneObject* drag = GetEventHandler<IDragHandler>(hit);
    pointer.pointerDrag = drag;
    Execute(drag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, pointer);
}

void EventSystem::Drag(PointerEventData& pointer) {
    SceneObject* drag = pointer.pointerDrag.Get();
    if (!drag) return;
    const float threshold = static_cast<float>(pixelDragThreshold_);
    // Measured from the press point, not the last frame, so slow movement adds up. With threshold
    // 10, a move of (6, 8) gives 100 >= 100 and starts the drag.
    if (!pointer.dragging && (pointer.position - pointer.pressPosition).sqrMagnitude() >= threshold * threshold) {
        Execute(drag, &IBeginDragHandler::OnBeginDrag, pointer);
        pointer.dragging = true;
    }
    if (!pointer.dragging) return;
    // A drag taken by another object than the press ends the press: it gets its up now and no click.
    if (SceneObject* pressed = pointer.pointerPress.Get(); pressed && pressed != drag) {
        Execute(pressed, &IPointerUpHandler::OnPointerUp, pointer);
        pointer.eligibleForClick = false;
        pointer.pointerPress = nullptr;
        pointer.rawPointerPress = nullptr;
    }
    // A finger held still during a drag sends no OnDrag.
    if (pointer.delta.sqrMagnitude() > 0) Execute(drag, &IDragHandler::OnDrag, pointer);
}

void EventSystem::Release(PointerEventData& pointer, bool canceled) {
    SceneObject* pressed = pointer.pointerPress.Get();
    // The up is sent for a canceled touch too; only the click below is withheld.
    Execute(pressed, &IPointerUpHandler::OnPointerUp, pointer);
    // A click needs the pressed object to be the nearest click handler under the release point as
    // well. Pressing one button and letting go over another sends an up to the first and a click
    // to neither.
    SceneObject* releasedOver = GetEventHandler<IPointerClickHandler>(pointer.pointerCurrentRaycast.gameObject.Get());
    if (pressed && pressed == releasedOver && pointer.eligibleForClick && !canceled && Interactable(*pressed))
        Execute(pressed, &IPointerClickHandler::OnPointerClick, pointer);
    // Comes after up and click, and only if OnBeginDrag was reached, so begin and end stay paired.
    if (SceneObject* drag = pointer.pointerDrag.Get(); drag && pointer.dragging)
        Execute(drag, &IEndDragHandler::OnEndDrag, pointer);
    pointer.eligibleForClick = false;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
    pointer.pointerDrag = nullptr;
    pointer.dragging = false;
}

void EventSystem::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    // Of this class's own state only the threshold is a field; the selection and the pointers
    // exist only at run time.
    visitor("pixelDragThreshold", pixelDragThreshold_);
}

}  // namespace engine
