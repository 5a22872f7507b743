#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace engine {

class Component;
class Transform;

// An entry of the scene graph: a name, a layer, an activity flag, a Transform and an ordered list of components.
// A template is a scene object kept outside the scene (an object template): it gets no callbacks and no search finds
// it; Instantiate copies it into the scene.
class SceneObject final : public Object {
    ENGINE_TYPE(SceneObject, Object)

public:
    // A new active object in the scene, under `parent` when given (a template parent makes a template child).
    static Ref<SceneObject> Create(std::string name = "New Object", Transform* parent = nullptr);
    static Ref<SceneObject> CreateTemplate(std::string name);

    // The first active object with this name, in hierarchy order over the scene's roots.
    static Ref<SceneObject> Find(std::string_view name);

    SceneObject();
    ~SceneObject() override;

    Transform& transform() const { return *transform_; }

    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    bool IsTemplate() const { return isTemplate_; }
    bool IsInScene() const { return inScene_; }

    // Scene loads keep this object (the flag belongs to its root).
    void DontDestroyOnLoad();
    bool IsDontDestroyOnLoad() const;

    template <class T>
        requires std::is_base_of_v<Component, T> && DeclaresOwnType<T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);

    // Base classes count: GetComponent<Collider>() finds a BoxCollider.
    template <LookupType T>
    T* GetComponent() const;
    template <LookupType T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <LookupType T>
    std::vector<T*> GetComponents() const;
    Component* GetComponent(const TypeInfo& type) const;

    // Hierarchy searches in pre-order from this object; inactive objects only with includeInactive.
    template <LookupType T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <LookupType T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <LookupType T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<Component*>& components() const { return components_; }

    // This object and everything below it, in pre-order.
    std::vector<SceneObject*> Hierarchy(bool includeInactive = true) const;

private:
    friend class Scene;
    friend class Transform;

    Component* Attach(std::unique_ptr<Component> component);
    // Pre-order walk; the visitor returns false to stop.
    void Walk(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const;
    // This object, then its parents; the visitor returns false to stop.
    void WalkUp(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const;

    // Where a teardown of the hierarchy holding this object stands (Scene::DestroyHierarchy).
    enum class Teardown : uint8_t { None, Disabling, Dead };

    Transform* transform_ = nullptr;
    std::vector<Component*> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool inScene_ = false;
    bool isTemplate_ = false;
    bool dontDestroyOnLoad_ = false;
    Teardown teardown_ = Teardown::None;
};

}  // namespace engine

#include "platform/core/Transform.h"

namespace engine {

template <class T>
    requires std::is_base_of_v<Component, T> && DeclaresOwnType<T>
T* SceneObject::AddComponent() {
    return static_cast<T*>(Attach(std::make_unique<T>()));
}

template <LookupType T>
T* SceneObject::GetComponent() const {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
        // A final class has no subclasses, so its type record alone identifies it: much cheaper than a cast, and
        // the layout and physics ask for these types many times a frame.
        const TypeInfo& type = T::StaticType();
        for (Component* c : components_)
            if (&c->GetType() == &type) return static_cast<T*>(c);
    } else {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <LookupType T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (Component* c : components_)
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

template <LookupType T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Walk(includeInactive, [&](const SceneObject& o) { return !(found = o.GetComponent<T>()); });
    return found;
}

template <LookupType T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Walk(includeInactive, [&](const SceneObject& o) {
        for (Component* c : o.components_)
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return true;
    });
    return out;
}

template <LookupType T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    T* found = nullptr;
    WalkUp(includeInactive, [&](const SceneObject& o) { return !(found = o.GetComponent<T>()); });
    return found;
}

}  // namespace engine
