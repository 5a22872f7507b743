#include "platform/core/Objects.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace engine {

void Destroy(Object* object, float seconds) {
    if (object) Engine::Instance().scene().Destroy(*object, seconds);
}

Ref<SceneObject> Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
    return Engine::Instance().scene().Instantiate(original, parent, worldPositionStays);
}

Ref<SceneObject> Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                             Transform* parent) {
    // Place before the creation callbacks run, so Awake already sees the final placement.
    SceneObject* copy = Engine::Instance().scene().Instantiate(original, parent, false, &position, &rotation);
    return copy;
}

namespace detail {

Component* CopiedCounterpart(const Component& original, const SceneObject& copy) {
    const TypeInfo& type = original.GetType();
    if (!type.create) return nullptr;  // never copied; what Awake added later is not its copy
    size_t rank = 0;
    for (const Component* c : original.sceneObject().components()) {
        if (c == &original) break;
        if (&c->GetType() == &type) ++rank;
    }
    for (Component* c : copy.components())
        if (&c->GetType() == &type && rank-- == 0) return c;
    return nullptr;
}

}  // namespace detail

}  // namespace engine
