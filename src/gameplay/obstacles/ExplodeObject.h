#pragma once

#include "framework/core/effects/EffectSpawner.h"
#include "gameplay/camera/CameraShakeInfo.h"
#include "gameplay/characters/health/DamageInfo.h"
#include "gameplay/characters/health/IDamaged.h"
#include "gameplay/obstacles/ObstacleBase.h"

namespace game {

// A bomb: set off, it damages the characters and props around it, breaks breakables, sets off the bombs in range a
// moment later and removes itself at the end of the frame.
class ExplodeObject : public ObstacleBase, public IDamaged {
    ENGINE_TYPE(ExplodeObject, ObstacleBase)

public:
    void Activate() override;
    // Explodes at once, set off before or not.
    void Damage(const DamageInfo& info) override;
    void Kill() override {}

    void VisitFields(FieldVisitor& v) override;

    DamageInfo _damageInfo;
    Ref<EffectSpawner> _explodeEffect;
    CameraShakeInfo _cameraShakeInfo = CameraShakeInfo::Default();
    float _explodeRadius = 3;
    // Scaled seconds from the blast to the hits on the props and bombs it caught.
    float _explodeOtherObjectsDelay = 0.5f;

private:
    void Blast();
};

}  // namespace game
