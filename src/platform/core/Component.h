#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
class Collision;
class ContentLoader;
class ParticleSystem;

// A part of a scene object. The engine calls its callbacks by the activation rules of the scene (Scene.h).
class Component : public Object {
    ENGINE_TYPE(Component, Object)

public:
    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;

    const std::string& name() const override;
    void SetName(std::string name) override;

    // Non-behaviour components are always enabled.
    virtual bool enabled() const { return true; }
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <LookupType T>
    T* GetComponent() const;
    template <LookupType T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <LookupType T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <LookupType T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    Component() = default;

    friend class Scene;
    friend class SceneObject;
    friend class ContentLoader;  // writes fields of loaded components, then calls AfterFieldsWritten
    friend class ParticleSystem;  // reports its particles' collisions

    // Callbacks, all empty here. See Scene.h for when each is called.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // A particle of a particle system on this object died in a collider of `other` (its collision module).
    virtual void OnParticleCollision(SceneObject& /*other*/) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    // Called after the engine wrote this component's fields directly (a copy or a content load).
    virtual void AfterFieldsWritten() {}

    // Deactivation and destruction end the behaviour's routines; nothing to do for plain components.
    virtual void StopOwnedRoutines() {}

private:
    SceneObject* owner_ = nullptr;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool started_ = false;
    bool startPending_ = false;
    std::array<int32_t, 3> listSlots_{-1, -1, -1};  // positions in the scene's update, late and fixed lists
};

}  // namespace engine

#include "platform/core/SceneObject.h"

namespace engine {

template <LookupType T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <LookupType T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}
template <LookupType T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <LookupType T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
