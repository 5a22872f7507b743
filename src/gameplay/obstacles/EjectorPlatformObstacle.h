#pragma once

#include "gameplay/characters/health/DamageInfo.h"
#include "gameplay/obstacles/ObstacleBase.h"
#include "platform/physics/SphereCollider.h"

namespace game {

// A platform that, when set off, hits the living characters inside its sphere.
class EjectorPlatformObstacle : public ObstacleBase {
    ENGINE_TYPE(EjectorPlatformObstacle, ObstacleBase)

public:
    void Activate() override;
    void VisitFields(FieldVisitor& v) override;

    Ref<engine::SphereCollider> _collider;
    DamageInfo _damageInfo;
};

}  // namespace game
