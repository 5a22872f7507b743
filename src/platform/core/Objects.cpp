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

}  // namespace engine
