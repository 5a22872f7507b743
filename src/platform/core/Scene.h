#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

class Component;
class SceneObject;
class Transform;
struct TypeInfo;

// The scene graph and the life cycle of its components.
//
// Activation rules:
// - A component on an object that is active in the hierarchy gets Awake once (enabled or not), then OnEnable when it
//   is enabled; the two come together, component by component, in hierarchy pre-order. An object that is inactive
//   (or a copy made from an inactive template) gets them at its first activation.
// - OnDisable comes when the object leaves the hierarchy's activity or the behaviour is disabled; deactivation also
//   ends the routines of the object's behaviours.
// - Start runs once, before the component's first FixedUpdate, Update or LateUpdate; a component that is disabled
//   before its Start gets it when next enabled.
// - Destroy is deferred to the end of the frame: OnDisable, then OnDestroy (only for components that were awoken),
//   then the memory is freed and every Ref reads as null.
// - Destroying a hierarchy gives every component in it OnDisable before any gets OnDestroy. Until its last OnDisable
//   the hierarchy lives as usual: a component added or enabled there is woken and enabled, then disabled in turn.
//   From its first OnDestroy on it is dead: nothing in it is woken or enabled again. Every object that is in the
//   hierarchy when the teardown begins, or joins it before it is freed, dies with it: one moved in gets OnDisable and
//   OnDestroy as well (after the others'), and one moved out is destroyed all the same.
// - Templates (objects outside the scene) get no callbacks.
class Scene {
public:
    Scene();
    ~Scene();

    const std::vector<SceneObject*>& roots() const { return roots_; }

    SceneObject* CreateObject(std::string name, Transform* parent, bool asTemplate);
    Component* AddComponent(SceneObject& object, std::unique_ptr<Component> component);

    void SetActive(SceneObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void Reparent(Transform& child, Transform* parent, bool keepWorld);
    void SetSiblingIndex(Transform& child, int index);
    int GetSiblingIndex(const Transform& child) const;

    // Deferred destruction (at the end of the frame, or `delay` scaled seconds later).
    void Destroy(Object& object, float delay = 0);
    // End of frame: delayed destroys that are due, then everything queued, including what OnDestroy queues.
    void FlushDestroyed(double scaledTime);

    // Moves a template hierarchy (built outside the scene, e.g. by a scene load) into the scene as a root, keeping
    // its names; its creation callbacks then run in hierarchy pre-order.
    void Adopt(SceneObject& templateRoot);

    // Copies a hierarchy (from the scene or a template) into the scene, remapping every Ref that points inside it.
    // With a position and rotation, the copy is placed there (in the world) before its callbacks run.
    SceneObject* Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays,
                             const Vector3* position = nullptr, const Quaternion* rotation = nullptr);

    // Frame passes.
    void RunPendingStarts();
    void RunUpdate();
    void RunLateUpdate();
    void RunFixedUpdate();

    // Application callbacks to every awoken component of an active object (enabled or not), in creation order.
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

    Ref<SceneObject> Find(std::string_view name) const;

    // Frees everything at once, without callbacks (engine reset).
    void Clear();

private:
    struct CallbackList {
        std::vector<Component*> items;
        size_t holes = 0;
    };
    enum ListIndex { kUpdateList = 0, kLateList = 1, kFixedList = 2 };
    // The snapshots of one Refresh. One per nesting level (callbacks refresh again) and kept, so a warm activation
    // allocates nothing (pools switch objects on and off all through play); a deque keeps a level in place while
    // deeper ones are added.
    struct RefreshScratch {
        std::vector<Ref<SceneObject>> objects;
        std::vector<Ref<Component>> components;
    };

    // Brings every object under root (in pre-order) to the state its activity asks for, delivering callbacks.
    void Refresh(SceneObject& root);
    void RefreshObject(SceneObject& object, std::vector<Ref<Component>>& snapshot);
    void SetLive(Component& component, bool live);
    void Register(Component& component);
    void Unregister(Component& component);
    template <class F>
    void RunList(ListIndex list, const char* what, F&& call);
    void Compact(ListIndex list);
    void DestroyNow(Object& object);
    void DestroyHierarchy(SceneObject& root);
    // In the scene, active, and not past the OnDisable pass of a teardown: such an object's components get callbacks.
    static bool Wakes(const SceneObject& object);
    void FreeHierarchy(SceneObject& root);
    void DetachFromParent(SceneObject& object);
    template <class F>
    void ForEachAwokenActive(F&& f);
    template <class F>
    void Guarded(Component& component, const char* what, F&& f);

    std::vector<SceneObject*> roots_;
    std::array<CallbackList, 3> lists_;
    std::deque<RefreshScratch> refreshScratch_;
    size_t refreshDepth_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<ObjectHandle> destroyQueue_;
    struct DelayedDestroy {
        ObjectHandle handle;
        double dueTime;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    bool clearing_ = false;
};

}  // namespace engine
