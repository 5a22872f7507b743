#pragma once

#include "framework/Prelude.h"

namespace game {

// A turret's idle sway: turns its part about the local y axis between two angles, turning back within a degree of
// either. Runs only while enabled.
class IdleRotateComponent : public Behaviour {
    ENGINE_TYPE(IdleRotateComponent, Behaviour)

public:
    void VisitFields(FieldVisitor& v) override;

    float _minIdleRotateAngle = 0;
    float _maxIdleRotateAngle = 0;
    float _idleRotateSpeed = 0;
    bool _isReverse = false;

protected:
    void Update() override;
};

}  // namespace game
