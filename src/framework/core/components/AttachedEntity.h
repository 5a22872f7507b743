#pragma once

#include "framework/Prelude.h"

namespace game {

// Copies another object's world position and rotation late every frame. Whether there is a target is decided at
// start: one set later is not followed.
class AttachedEntity : public Behaviour {
    ENGINE_TYPE(AttachedEntity, Behaviour)

public:
    Ref<Transform> _target;
    bool _shouldAttachPosition = true;
    bool _shouldAttachRotation = true;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool _isTargetNotNull = false;
    Ref<Transform> _transform;
};

}  // namespace game
