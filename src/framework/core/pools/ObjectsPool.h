#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace game {

// The copies of one template: a parked, inactive master copy to make more from, and the list of parked copies
// ready to hand out. The list has holes (copies taken, or destroyed while out) and only grows: a get takes the first
// live entry and leaves a hole, a return fills the first hole.
class ObjectsPool : public Behaviour {
    ENGINE_TYPE(ObjectsPool, Behaviour)

public:
    // Keeps an inactive copy of the template under this object as the source of every later copy.
    void Initialize(const SceneObject& source);
    // Makes count parked copies, unless whenEmpty and the list already has entries (holes count).
    void Initialize(int count, bool whenEmpty);

    // A parked copy, or a new one made under root: active, still under this pool (the caller places it).
    Ref<SceneObject> GetAvailableObject(Transform& root);
    Ref<SceneObject> AvailableObject() { return GetAvailableObject(transform()); }
    // Parks the object and lists it in the first hole. An object already listed stays listed once (logged).
    void ReturnObject(const Ref<SceneObject>& object);
    // The list's length, holes included.
    int AvailableObjectsCount() const { return static_cast<int>(_availableObjects.size()); }
    // A copy of the template named without "(Clone)", parked; listed only when shouldAddInAvailable.
    Ref<SceneObject> CreateObject(Transform& root, bool shouldAddInAvailable);
    // Inactive also means parked: under this pool, in the world where it was, at the template's local scale.
    void SwitchActivity(bool isActive, SceneObject& object);

    Ref<SceneObject> TargetObject() const { return _targetObject; }

    void VisitFields(FieldVisitor& v) override;

private:
    Ref<SceneObject> _targetObject;
    std::vector<Ref<SceneObject>> _availableObjects;
};

}  // namespace game
