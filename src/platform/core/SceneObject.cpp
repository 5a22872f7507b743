/*
 * Forwards creation, activation, name lookup and component attachment to the engine's scene, which
 * owns the rules, and walks the hierarchy through the Transform links. Scene in turn relies on
 * these walks being pre-order, parents before children.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace engine {

SceneObject::SceneObject() { SetName("New Object"); }

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Transform* parent) {
    // A child takes after its parent here, matching Reparent, which refuses to mix templates with
    // scene objects.
    bool asTemplate = parent && parent->sceneObject().IsTemplate();
    return Engine::Instance().scene().CreateObject(std::move(name), parent, asTemplate);
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name) {
    return Engine::Instance().scene().CreateObject(std::move(name), nullptr, true);
}

Ref<SceneObject> SceneObject::Find(std::string_view name) { return Engine::Instance().scene().Find(name); }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= 32 || layer == layer_) return;
    layer_ = layer;
    // Layers outside 0 to 31 were silently ignored above, and an unchanged one does not reach the
    // watcher.
    if (TransformWatcher* watcher = transform_ ? transform_->watcher() : nullptr) watcher->Changed(*transform_);
}

void SceneObject::SetActive(bool active) { Engine::Instance().scene().SetActive(*this, active); }

// The flag lives on the root, so it covers the whole hierarchy, and an object moved elsewhere
// answers for its new root.
void SceneObject::DontDestroyOnLoad() { transform().root()->sceneObject().dontDestroyOnLoad_ = true; }

bool SceneObject::IsDontDestroyOnLoad() const { return transform().root()->sceneObject().dontDestroyOnLoad_; }

Component* SceneObject::AddComponent(const TypeInfo& type) {
    // Checked before creating, because the static_cast below relies on the type being a component.
    if (!type.create || !type.IsA(Component::StaticType())) return nullptr;
    std::unique_ptr<Object> made = type.create();
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    return Engine::Instance().scene().AddComponent(*this, std::move(component));
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (Component* c : components_)
        if (c->GetType().IsA(type)) return c;
    return nullptr;
}

// The result is a snapshot, so callers can change the hierarchy while looping over it.
std::vector<SceneObject*> SceneObject::Hierarchy(bool includeInactive) const {
    std::vector<SceneObject*> out;
    Walk(includeInactive, [&](const SceneObject& o) {
        out.push_back(const_cast<SceneObject*>(&o));
        return true;
    });
    return out;
}

namespace {
bool WalkFrom(const SceneObject& o, bool includeInactive, const std::function<bool(const SceneObject&)>& visit) {
    // Returning true skips this subtree but lets siblings continue; false ends the whole walk.
    if (!includeInactive && !o.activeInHierarchy()) return true;
    if (!visit(o)) return false;
    const Transform& t = o.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (!WalkFrom(t.GetChild(i)->sceneObject(), includeInactive, visit)) return false;
    return true;
}
}  // namespace

void SceneObject::Walk(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const {
    WalkFrom(*this, includeInactive, visit);
}

void SceneObject::WalkUp(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const SceneObject& o = t->sceneObject();
        // Passes over an inactive object and keeps climbing, since its parent may be active.
        if (!includeInactive && !o.activeInHierarchy()) continue;
        if (!visit(o)) return;
    }
}

}  // namespace engine
