#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

// Deferred: the object (with everything below it) or the single component goes at the end of the frame, or
// `seconds` of scaled time later. Destroying twice is harmless; destroying null does nothing.
void Destroy(Object* object, float seconds = 0);
inline void Destroy(Object& object, float seconds = 0) { Destroy(&object, seconds); }
template <class T>
void Destroy(const Ref<T>& object, float seconds = 0) {
    Destroy(detail::AsObject(object.Get()), seconds);
}

// Copies the object and its hierarchy into the scene: "Name(Clone)" at the root, every Ref that points inside the
// original pointing inside the copy. Without a parent the copy stands where the original stands in the world; with
// one it keeps the original's local placement unless worldPositionStays.
Ref<SceneObject> Instantiate(const SceneObject& original, Transform* parent = nullptr,
                             bool worldPositionStays = false);
Ref<SceneObject> Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr);

namespace detail {
// The copy's counterpart of `original`: the same rank among the components of its exact type, since a component
// that cannot be copied shifts the plain positions (and its kind is skipped as a whole).
Component* CopiedCounterpart(const Component& original, const SceneObject& copy);
}  // namespace detail

// Copies the component's object and returns the copy's matching component (null when it could not be copied).
template <class T>
    requires std::is_base_of_v<Component, T> && DeclaresOwnType<T>
T* Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false) {
    Ref<SceneObject> copy = Instantiate(original.sceneObject(), parent, worldPositionStays);
    return copy ? dynamic_cast<T*>(detail::CopiedCounterpart(original, *copy)) : nullptr;
}

}  // namespace engine
