/*
 * Takes objects and components through creation, activation, reparenting, copying, frame callbacks
 * and teardown. The registry owns the objects; the scene holds plain pointers in its root and
 * update lists, and refs or handles for queued work. Activity changes go through Refresh, which
 * recomputes each object's state and calls SetLive, which in turn maintains the update lists and
 * the queue of pending starts. Destroy just queues; FlushDestroyed does the teardown and then
 * compacts the update lists, so it must not run inside an update pass.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/Fields.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {
ObjectRegistry& Registry() { return ObjectRegistry::Instance(); }

// How many components ahead an update pass asks for memory: enough to hide a trip to memory behind the calls.
constexpr size_t kPrefetchAhead = 16;

// Reads the parent's cached flag instead of climbing to the root, so the parent has to be up to
// date first. Refresh guarantees that by going in pre-order.
bool ShouldBeActive(const SceneObject& o) {
    const Transform* parent = o.transform().parent();
    return o.activeSelf() && (!parent || parent->sceneObject().activeInHierarchy());
}
}  // namespace

Scene::Scene() = default;

Scene::~Scene() { Clear(); }

// Catches whatever a callback throws, so one failing component does not stop the pass or leave a
// state change half done. The log text joins object and callback, as in "Door.Update".
template <class F>
void Scene::Guarded(Component& component, const char* what, F&& f) {
    try {
        f();
    } catch (...) {
        Debug::LogException(std::current_exception(), component.sceneObject().name() + "." + what);
    }
}

// ---- Creation -------------------------------------------------------------------------------------------------

SceneObject* Scene::CreateObject(std::string name, Transform* parent, bool asTemplate) {
    auto* object = static_cast<SceneObject*>(Registry().Add(std::make_unique<SceneObject>()));
    object->SetName(std::move(name));
    object->isTemplate_ = asTemplate;
    // AddComponent sees transform_ still unset here, so its check for a second Transform lets this
    // one through.
    object->transform_ = static_cast<Transform*>(AddComponent(*object, std::make_unique<Transform>()));
    if (parent) {
        Transform& t = *object->transform_;
        t.parent_ = parent;
        parent->children_.push_back(&t);
        object->inScene_ = parent->sceneObject().inScene_;
    } else {
        object->inScene_ = !asTemplate;
        if (object->inScene_) roots_.push_back(object);
    }
    // Has to follow the parent link, because ShouldBeActive reaches the parent through the new
    // Transform.
    object->activeInHierarchy_ = ShouldBeActive(*object);
    return object;
}

// On an object that wakes, Awake and OnEnable have already run when this returns; otherwise they
// wait for a later Refresh. A rejected second Transform is freed with its unique_ptr and the
// caller gets null.
Component* Scene::AddComponent(SceneObject& object, std::unique_ptr<Component> component) {
    if (dynamic_cast<Transform*>(component.get()) && object.transform_) {
        Debug::LogError("Can't add a second Transform to " + object.name());
        return nullptr;
    }
    auto* c = static_cast<Component*>(Registry().Add(std::move(component)));
    c->owner_ = &object;
    object.components_.push_back(c);
    if (Wakes(object)) {
        // Set before the call: if Awake toggles its own object, the nested Refresh sees the flag
        // and does not call Awake again. That nested Refresh may also have made the component live
        // already, hence the live_ test below.
        c->awoken_ = true;
        Guarded(*c, "Awake", [&] { c->Awake(); });
        // Awake may have disabled it or deactivated the object.
        if (c->enabled() && !c->live_ && Wakes(object)) SetLive(*c, true);
    }
    return c;
}

// ---- Activation -----------------------------------------------------------------------------------------------

bool Scene::Wakes(const SceneObject& o) {
    // Disabling still passes this test, so a component added by an OnDisable is woken and then
    // caught by the next disable pass. Only Dead shuts callbacks off.
    return o.inScene_ && o.activeInHierarchy_ && o.teardown_ != SceneObject::Teardown::Dead;
}

void Scene::SetActive(SceneObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    Refresh(object);
}

// Compares with live_, the state already delivered, so repeated calls send nothing. For a
// component that is not awoken, or whose object is inactive, nothing happens now; enabled() is
// read when the object is next refreshed.
void Scene::SetEnabled(Component& component, bool enabled) {
    SceneObject& o = component.sceneObject();
    if (!Wakes(o) || !component.awoken_) return;
    if (enabled != component.live_) SetLive(component, enabled);
}

void Scene::Refresh(SceneObject& root) {
    // The outermost Refresh uses level 0. If one of its callbacks calls SetActive, that Refresh
    // runs at level 1 with its own vectors, so the snapshot still being walked above stays intact.
    if (refreshScratch_.size() <= refreshDepth_) refreshScratch_.emplace_back();
    RefreshScratch& scratch = refreshScratch_[refreshDepth_++];
    // Snapshot first: callbacks may re-parent, activate or destroy while we go.
    scratch.objects.clear();
    root.Walk(true, [&scratch](const SceneObject& o) {
        scratch.objects.emplace_back(const_cast<SceneObject*>(&o));
        return true;
    });
    for (const Ref<SceneObject>& ref : scratch.objects)
        if (SceneObject* o = ref.Get()) RefreshObject(*o, scratch.components);
    --refreshDepth_;
}

// Awake and OnEnable are delivered component by component here, so a later component's Awake can
// run after an earlier one's OnEnable. The snapshot vector is refilled for each object and keeps
// its capacity.
void Scene::RefreshObject(SceneObject& o, std::vector<Ref<Component>>& components) {
    bool wasActive = o.activeInHierarchy_;
    o.activeInHierarchy_ = ShouldBeActive(o);
    // Not the same as activeInHierarchy_: a template can be active in its own hierarchy yet has
    // inScene_ false, so it takes the branch that wakes nothing.
    bool active = Wakes(o);
    components.assign(o.components_.begin(), o.components_.end());
    for (const Ref<Component>& ref : components) {
        // When a callback has flipped the object's state, the nested Refresh has already handled
        // the remaining components, and going on would deliver the outdated state.
        Component* c = ref.Get();
        // A callback before this one may have changed the object's state again.
        if (!c || Wakes(o) != active) continue;
        if (active) {
            if (!c->awoken_) {
                c->awoken_ = true;
                Guarded(*c, "Awake", [&] { c->Awake(); });
            }
            if (ref.Get() && c->enabled() && !c->live_ && Wakes(o)) SetLive(*c, true);
        } else {
            if (c->live_) SetLive(*c, false);
            // Applies to disabled components too, since their routines also end when the object is
            // deactivated. The ref is read again because OnDisable has just run.
            if (wasActive && ref.Get()) c->StopOwnedRoutines();
        }
    }
}

void Scene::SetLive(Component& c, bool live) {
    // Changed before the callback, so an OnEnable that leads to SetEnabled(c, false) finds the
    // component live and gets its OnDisable at once, nested inside.
    c.live_ = live;
    if (live) {
        // The update lists hold only started components; the rest join them at their Start.
        if (c.started_) {
            Register(c);
        } else if (!c.startPending_) {
            // Keeps the queue free of duplicates: enabling, disabling and enabling again before
            // the first Start leaves one entry.
            c.startPending_ = true;
            pendingStarts_.emplace_back(&c);
        }
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    } else {
        Unregister(c);
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Scene::Register(Component& c) {
    // Bit n of the mask stands for list n of ListIndex. A mask of 5 (binary 101) joins the Update
    // and FixedUpdate lists and skips LateUpdate. A slot that is already set means the component
    // is listed, so registering twice is harmless.
    uint32_t mask = c.GetType().callbacks;
    for (int list = 0; list < 3; ++list) {
        if (!(mask & (1u << list)) || c.listSlots_[list] >= 0) continue;
        c.listSlots_[list] = static_cast<int32_t>(lists_[list].items.size());
        lists_[list].items.push_back(&c);
    }
}

// Leaves a null instead of erasing: erasing would shift the items under a running RunList and
// invalidate the slots stored in other components. Calling it again does nothing, as the slots are
// then -1.
void Scene::Unregister(Component& c) {
    for (int list = 0; list < 3; ++list) {
        int32_t slot = c.listSlots_[list];
        if (slot < 0) continue;
        lists_[list].items[slot] = nullptr;
        ++lists_[list].holes;
        c.listSlots_[list] = -1;
    }
}

// ---- Hierarchy ------------------------------------------------------------------------------------------------

void Scene::DetachFromParent(SceneObject& o) {
    // A parentless object is listed in roots_ only when it is in the scene; a template root is in
    // no list, so there is nothing to remove. Activity is not recomputed here, which is left to
    // the caller.
    Transform& t = *o.transform_;
    if (t.parent_) {
        std::erase(t.parent_->children_, &t);
        t.parent_ = nullptr;
    } else if (o.inScene_) {
        std::erase(roots_, &o);
    }
}

void Scene::Reparent(Transform& child, Transform* parent, bool keepWorld) {
    SceneObject& o = child.sceneObject();
    if (parent == child.parent_) return;
    // A cycle would make every hierarchy walk recurse without end.
    if (parent && parent->IsChildOf(child)) {
        Debug::LogError("Can't parent " + o.name() + " under its own child");
        return;
    }
    if (parent && (parent->sceneObject().isTemplate_ != o.isTemplate_)) {
        Debug::LogError("Can't mix a template and the scene when parenting " + o.name());
        return;
    }
    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 worldScale;
    if (keepWorld) {
        // Must be read before the detach, while the old parent chain still defines them.
        worldPosition = child.position();
        worldRotation = child.rotation();
        worldScale = child.lossyScale();
    }
    DetachFromParent(o);
    child.parent_ = parent;
    if (parent) {
        parent->children_.push_back(&child);
    } else if (!o.isTemplate_) {
        roots_.push_back(&o);
    }
    // An object built outside the scene (a copy being made) joins the scene with its new parent or as a root.
    bool inScene = parent ? parent->sceneObject().inScene_ : !o.isTemplate_;
    if (inScene != o.inScene_)
        for (SceneObject* below : o.Hierarchy(true)) below->inScene_ = inScene;

    if (keepWorld) {
        // Turns the saved world values into local ones under the new parent. A world scale of 6
        // under a parent scale of 2 becomes a local 3; where the parent scale is 0 the world value
        // is kept as it is, avoiding a division by zero.
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        auto safeDivide = [](float a, float b) { return b == 0 ? a : a / b; };
        child.localScale_ = Vector3(safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                                    safeDivide(worldScale.z, parentScale.z));
        child.localRotation_ = parent ? Quaternion::Inverse(parent->rotation()) * worldRotation : worldRotation;
        child.Invalidate();
        child.localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    }
    child.Invalidate();
    Refresh(o);
}

int Scene::GetSiblingIndex(const Transform& child) const {
    const SceneObject& o = child.sceneObject();
    if (child.parent_) {
        auto& siblings = child.parent_->children_;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), &child) - siblings.begin());
    }
    // A template root is not in roots_, so it reports index 0.
    auto it = std::find(roots_.begin(), roots_.end(), &o);
    return it == roots_.end() ? 0 : static_cast<int>(it - roots_.begin());
}

void Scene::SetSiblingIndex(Transform& child, int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        // The index counts positions after the removal. Moving A to 2 in A, B, C first leaves B, C
        // and then inserts at 2, giving B, C, A. A negative or too large index also means last.
        list.erase(it);
        int clamped = index < 0 || index > static_cast<int>(list.size()) ? static_cast<int>(list.size()) : index;
        list.insert(list.begin() + clamped, item);
    };
    if (child.parent_) move(child.parent_->children_, &child);
    else move(roots_, &child.sceneObject());
}

// ---- Destruction ----------------------------------------------------------------------------------------------

void Scene::Destroy(Object& object, float delay) {
    if (dynamic_cast<Transform*>(&object)) {
        Debug::LogError("Destroying the Transform of " + object.name() +
                        " is not allowed: destroy its scene object instead");
        return;
    }
    // Holds a handle, so an object that dies earlier simply fails to resolve when the time comes.
    // It is not marked as requested yet, so an immediate Destroy in the meantime still works. A
    // zero or negative delay queues at once.
    if (delay > 0) {
        delayedDestroys_.push_back({object.handle(), Time::timeAsDouble() + delay});
        return;
    }
    if (object.IsDestroyRequested()) return;
    ObjectRegistry::MarkDestroyRequested(object);
    destroyQueue_.push_back(object.handle());
}

void Scene::FlushDestroyed(double scaledTime) {
    if (!delayedDestroys_.empty()) {
        std::vector<DelayedDestroy> due;
        std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
            if (d.dueTime > scaledTime) return false;
            due.push_back(d);
            return true;
        });
        for (const DelayedDestroy& d : due)
            if (Object* o = Registry().Resolve(d.handle)) Destroy(*o);
    }
    // OnDestroy may destroy more: those go in the same pass.
    for (size_t i = 0; i < destroyQueue_.size(); ++i)
        if (Object* o = Registry().Resolve(destroyQueue_[i])) DestroyNow(*o);
    destroyQueue_.clear();
    // No update pass is reading the lists at this point, so items may move to new slots.
    for (int list = 0; list < 3; ++list) Compact(static_cast<ListIndex>(list));
}

void Scene::DestroyNow(Object& object) {
    if (auto* so = dynamic_cast<SceneObject*>(&object)) {
        DestroyHierarchy(*so);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(&object)) {
        if (c->live_) SetLive(*c, false);
        c->StopOwnedRoutines();
        if (c->awoken_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
        // OnDestroy runs arbitrary code; if the component is no longer in the registry afterwards,
        // neither it nor its owner may be touched.
        if (!Registry().IsAlive(c->handle())) return;
        std::erase(c->owner_->components_, c);
        // Needed although SetLive removed it above: an OnDestroy that enables the component again
        // would put it back in a list, which would then point to freed memory.
        Unregister(*c);
        Registry().Free(c);
        return;
    }
    Registry().Free(&object);
}

// Works in three stages: disable passes until nothing is live, OnDestroy in batches, then freeing.
// Members are held as refs and reached by index, because callbacks may add objects or move them
// while a stage runs.
void Scene::DestroyHierarchy(SceneObject& root) {
    using Teardown = SceneObject::Teardown;
    // Every object met under the root, or under a member since moved out, in the order first met.
    std::vector<Ref<SceneObject>> members{&root};
    // A head is a member whose parent is missing or not being torn down, such as one an OnDisable
    // moved under a surviving object. Other members are reached by walking down from a head.
    auto isHead = [](const SceneObject& o) {
        const Transform* parent = o.transform_->parent_;
        return !parent || parent->sceneObject().teardown_ == Teardown::None;
    };
    auto gather = [&](Teardown stage) {
        const size_t known = members.size();
        for (size_t i = 0; i < known; ++i) {
            SceneObject* head = members[i].Get();
            if (!head || (i > 0 && !isHead(*head))) continue;
            for (SceneObject* o : head->Hierarchy(true)) {
                // The stage doubles as the "already listed" mark, so an object met twice is added
                // once. The root is excluded because the list starts with it.
                if (o->teardown_ == Teardown::None && o != &root) members.emplace_back(o);
                o->teardown_ = stage;
            }
        }
    };
    // Callbacks only append to components_ (component destroys wait for their turn in the queue), so an index walk
    // also reaches what they add.
    auto forEachComponent = [&](size_t from, size_t to, auto&& f) {
        for (size_t m = from; m < to; ++m)
            if (SceneObject* o = members[m].Get())
                for (size_t i = 0; i < o->components_.size(); ++i) f(*o->components_[i]);
    };
    auto disable = [&](Component& c) {
        bool wasLive = c.live_;
        if (wasLive) SetLive(c, false);
        c.StopOwnedRoutines();
        return wasLive;
    };

    // OnDisable until nothing is live: what an OnDisable adds, enables or moves in is disabled by the next pass.
    // An OnDisable that enables something again on every pass would hold the frame forever: the passes are bounded.
    constexpr int kMaxDisablePasses = 64;
    int passes = 0;
    // Ends after a pass that found nothing live. If A's OnDisable adds B, the first pass disables
    // A, the second disables B and the third finds nothing.
    for (bool disabledAny = true; disabledAny; ++passes) {
        if (passes == kMaxDisablePasses) {
            Debug::LogError("Destroy of \"" + root.name() + "\": its OnDisable callbacks keep enabling components; "
                            "destroying it anyway");
            break;
        }
        disabledAny = false;
        gather(Teardown::Disabling);
        forEachComponent(0, members.size(), [&](Component& c) { disabledAny |= disable(c); });
    }
    // OnDestroy; objects that OnDestroy moves in get their OnDisable, then their OnDestroy, in a batch of their own.
    size_t done = 0;
    for (gather(Teardown::Dead); done < members.size(); gather(Teardown::Dead)) {
        // With 3 members, the first batch is 0 to 3. If their OnDestroy calls move 2 more objects
        // in, gather appends them and the next batch is 3 to 5, so no component gets OnDestroy
        // twice.
        const size_t end = members.size();
        forEachComponent(done, end, [&](Component& c) { disable(c); });
        forEachComponent(done, end, [&](Component& c) {
            if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
        });
        done = end;
    }

    // Collected before anything is freed, since isHead reads the parent's stage and the parent may
    // itself be a member.
    std::vector<SceneObject*> heads;
    for (const Ref<SceneObject>& ref : members)
        if (SceneObject* o = ref.Get(); o && isHead(*o)) heads.push_back(o);
    for (SceneObject* head : heads) {
        DetachFromParent(*head);
        FreeHierarchy(*head);
    }
}

void Scene::FreeHierarchy(SceneObject& root) {
    // Pre-order read backwards puts descendants before their ancestors: root, A, A's child, B is
    // freed as B, A's child, A, root.
    std::vector<SceneObject*> objects = root.Hierarchy(true);
    // Children first, components before their object.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        SceneObject* o = *it;
        for (auto c = o->components_.rbegin(); c != o->components_.rend(); ++c) {
            Unregister(**c);
            Registry().Free(*c);
        }
        o->components_.clear();
        o->transform_ = nullptr;
        Registry().Free(o);
    }
}

void Scene::Clear() {
    pendingStarts_.clear();
    destroyQueue_.clear();
    delayedDestroys_.clear();
    for (CallbackList& list : lists_) {
        list.items.clear();
        list.holes = 0;
    }
    roots_.clear();
    // Comes last, after every list that points to or names these objects has been emptied.
    Registry().FreeAll();
}

void Scene::Adopt(SceneObject& root) {
    if (!root.isTemplate_ || root.transform_->parent_) {
        Debug::LogError("Only a template root can join the scene: " + root.name());
        return;
    }
    // The whole hierarchy is switched before Refresh, so a callback on the first object already
    // sees the later ones as part of the scene.
    for (SceneObject* o : root.Hierarchy(true)) {
        o->isTemplate_ = false;
        o->inScene_ = true;
    }
    roots_.push_back(&root);
    Refresh(root);
}

// ---- Copies ---------------------------------------------------------------------------------------------------

SceneObject* Scene::Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays,
                               const Vector3* position, const Quaternion* rotation) {
    // Listed before any copy exists, so a parent inside the original does not make the copy
    // contain itself. Pre-order also ensures that a source's parent is already in the map when
    // copies.at looks it up.
    std::vector<SceneObject*> sources = original.Hierarchy(true);
    // A copy made under a template becomes part of that template (as Create does), not an orphan outside both.
    const bool asTemplate = parent && parent->sceneObject().isTemplate_;
    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<Component*, Component*>> pairs;

    // Build the copy outside the scene, so no callback runs before every field and reference is in place.
    SceneObject* root = nullptr;
    for (SceneObject* source : sources) {
        Transform* sourceParent = source->transform().parent();
        Transform* copyParent =
            source == &original ? nullptr : &static_cast<SceneObject*>(copies.at(&sourceParent->sceneObject()))->transform();
        auto* copy = static_cast<SceneObject*>(Registry().Add(std::make_unique<SceneObject>()));
        copy->SetName(source->name());
        copy->layer_ = source->layer_;
        copy->activeSelf_ = source->activeSelf_;
        copy->isTemplate_ = asTemplate;
        copy->transform_ = static_cast<Transform*>(AddComponent(*copy, std::make_unique<Transform>()));
        if (copyParent) {
            copy->transform_->parent_ = copyParent;
            copyParent->children_.push_back(copy->transform_);
        }
        copy->activeInHierarchy_ = ShouldBeActive(*copy);
        copies[source] = copy;
        for (Component* c : source->components_) {
            if (c == source->transform_) {
                copies[c] = copy->transform_;
                pairs.emplace_back(c, copy->transform_);
                continue;
            }
            const TypeInfo& type = c->GetType();
            // A component that can't be created is left out of the map as well, so references to
            // it keep pointing to the original.
            if (!type.create) {
                Debug::LogError("Can't copy component " + std::string(type.name) + " of " + source->name());
                continue;
            }
            std::unique_ptr<Object> made = type.create();
            // Goes to the registry directly, bypassing AddComponent and its Awake; the callbacks
            // come from the Refresh at the end.
            auto* cc = static_cast<Component*>(Registry().Add(std::move(made)));
            cc->owner_ = copy;
            copy->components_.push_back(cc);
            copies[c] = cc;
            pairs.emplace_back(c, cc);
        }
        if (!root) root = copy;
    }

    // Fields, then references into the copy.
    for (auto& [source, copy] : pairs) {
        // Fields are matched by position, which works because both components have the same type.
        // This needs a second loop, since a reference may point to an object that was copied
        // later.
        FieldCollector from, to;
        source->VisitFields(from);
        copy->VisitFields(to);
        for (size_t i = 0; i < from.fields.size() && i < to.fields.size(); ++i)
            to.fields[i].field.type->assign(to.fields[i].field.ptr, from.fields[i].field.ptr);
        for (auto& entry : to.fields) {
            ForEachReference(entry.field, [&](FieldRef ref) {
                Object* target = ref.type->readRef(ref.ptr);
                if (!target) return;
                auto it = copies.find(target);
                // A reference to a child of the original now points to the child's copy, while one
                // to an object outside the hierarchy is not in the map and stays unchanged.
                if (it != copies.end()) ref.type->writeRef(ref.ptr, it->second);
            });
        }
        copy->AfterFieldsWritten();
    }

    root->SetName(original.name() + "(Clone)");
    Transform& t = *root->transform_;
    const Transform& from = original.transform();
    if (worldPositionStays || !parent) {
        // Keep the original's place in the world (its local values, taken as world values, are re-expressed below).
        t.localPosition_ = from.position();
        t.localRotation_ = from.rotation();
        t.localScale_ = from.lossyScale();
        t.Invalidate();
    }
    if (parent && worldPositionStays) {
        Reparent(t, parent, true);  // joins the scene and delivers the callbacks
        return root;
    }
    if (parent) {
        t.parent_ = parent;
        parent->children_.push_back(&t);
    } else {
        roots_.push_back(root);
    }
    t.Invalidate();
    // A position must come with a rotation, as both pointers are dereferenced. This follows the
    // parent link because the values are in world space.
    if (position) t.SetPositionAndRotation(*position, *rotation);
    bool inScene = parent ? parent->sceneObject().inScene_ : true;
    for (SceneObject* o : root->Hierarchy(true)) o->inScene_ = inScene;
    Refresh(*root);
    return root;
}

// ---- Frame passes ---------------------------------------------------------------------------------------------

void Scene::RunPendingStarts() {
    // Components enabled during a Start join this same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].Get();
        if (!c) continue;
        // Cleared even when the component is skipped below, so one that was disabled before its
        // Start can be queued again at its next enable.
        c->startPending_ = false;
        if (c->started_ || !c->live_) continue;
        // Set before the call, so a Start that disables and enables its own component goes
        // straight back to the update lists instead of queuing a second Start.
        c->started_ = true;
        Register(*c);
        Guarded(*c, "Start", [&] { c->Start(); });
    }
    pendingStarts_.clear();
}

template <class F>
void Scene::RunList(ListIndex list, const char* what, F&& call) {
    // Components added during the pass wait for the next one; removed ones leave a hole.
    // The list is read by index: a callback may append to it and move its storage.
    const std::vector<Component*>& items = lists_[list].items;
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        // Past the cache the pass waits on memory: ask early for a later component's first two lines (its vtable
        // pointer and, for most classes, its own fields).
        if (i + kPrefetchAhead < count)
            if (const auto* ahead = reinterpret_cast<const char*>(items[i + kPrefetchAhead])) {
                // A prefetch is a hint that does not fault, so the second address may lie past the
                // end of a small component.
                __builtin_prefetch(ahead);
                __builtin_prefetch(ahead + 64);
            }
        if (Component* c = items[i]) Guarded(*c, what, [&] { call(*c); });
    }
}

void Scene::Compact(ListIndex list) {
    CallbackList& l = lists_[list];
    // Waits until at least a quarter of the slots are holes: with 100 items, 24 holes stay and 25
    // trigger the compaction. Order is kept and each survivor's stored slot is rewritten.
    if (l.holes == 0 || l.holes * 4 < l.items.size()) return;
    size_t out = 0;
    for (Component* c : l.items) {
        if (!c) continue;
        c->listSlots_[list] = static_cast<int32_t>(out);
        l.items[out++] = c;
    }
    l.items.resize(out);
    l.holes = 0;
}

void Scene::RunUpdate() {
    RunList(kUpdateList, "Update", [](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    RunList(kLateList, "LateUpdate", [](Component& c) { c.LateUpdate(); });
}

void Scene::RunFixedUpdate() {
    RunList(kFixedList, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}

template <class F>
void Scene::ForEachAwokenActive(F&& f) {
    // Collects first and calls afterwards, so callbacks can create objects without disturbing the
    // registry walk. Activity is tested just while collecting: a component deactivated by an
    // earlier callback is still called.
    std::vector<Component*> found;
    Registry().ForEach([&](Object& o) {
        if (auto* c = dynamic_cast<Component*>(&o))
            if (c->awoken_ && c->sceneObject().IsInScene() && c->sceneObject().activeInHierarchy())
                found.push_back(c);
    });
    // Registry slots are reused, so slot order is not creation order; instance ids are.
    std::sort(found.begin(), found.end(),
              [](const Component* a, const Component* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    std::vector<Ref<Component>> targets(found.begin(), found.end());
    for (const Ref<Component>& ref : targets)
        if (Component* c = ref.Get()) f(*c);
}

void Scene::BroadcastPause(bool paused) {
    ForEachAwokenActive([&](Component& c) { Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void Scene::BroadcastFocus(bool focused) {
    ForEachAwokenActive([&](Component& c) { Guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); }); });
}

void Scene::BroadcastQuit() {
    ForEachAwokenActive([&](Component& c) { Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

Ref<SceneObject> Scene::Find(std::string_view name) const {
    // Returns the first match in root order, then pre-order, and looks at active objects only.
    for (SceneObject* root : std::vector<SceneObject*>(roots_)) {
        for (SceneObject* o : root->Hierarchy(false))
            if (o->name() == name) return o;
    }
    return nullptr;
}

}  // namespace engine
