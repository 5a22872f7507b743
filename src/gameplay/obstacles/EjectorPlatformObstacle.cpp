#include "gameplay/obstacles/EjectorPlatformObstacle.h"

#include "framework/core/utils/LayersNames.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "platform/core/Layers.h"
#include "platform/physics/Physics.h"

namespace game {

void EjectorPlatformObstacle::Activate() {
    ObstacleBase::Activate();
    if (!_collider) return;
    // The sphere is read as authored: its offset mirrored in x, neither rotated nor scaled (content keeps it centred,
    // unrotated and at unit scale).
    const Vector3 offset = _collider->center();
    const Vector3 centre = _collider->transform().position() + Vector3{-offset.x, offset.y, offset.z};
    const int mask = engine::Layers::GetMask({LayersNames::Character});
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, _collider->radius(), mask)) {
        Ref<CharacterBase> character = CharacterOfPart(collider->sceneObject());
        if (!character || !character->IsAlive() || !character->HealthComponent()) continue;
        SoundManager::Instance()->PlaySfx(_killEnemySound);
        character->HealthComponent()->TryDamage(_damageInfo);
    }
}

void EjectorPlatformObstacle::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_collider", _collider);
    v("_damageInfo", _damageInfo);
}

}  // namespace game
