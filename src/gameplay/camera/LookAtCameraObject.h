#pragma once

#include "framework/Prelude.h"

namespace game {

// Keeps turned toward a transform: the one set, else the game container's main camera at start.
class LookAtCameraObject : public Behaviour {
    ENGINE_TYPE(LookAtCameraObject, Behaviour)

public:
    Ref<Transform> LookTarget() const { return lookTarget; }
    void SetLookTarget(Ref<Transform> target) { lookTarget = target; }

    void VisitFields(FieldVisitor& v) override;

    Ref<Transform> lookTarget;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
