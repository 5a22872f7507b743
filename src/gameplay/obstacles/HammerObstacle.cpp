/*
 * Turns a touch into an instant kill of a living enemy, from a trigger or a collision alike. Both
 * callbacks run the base obstacle's handling first and then pass the touched object to one shared
 * check.
 */
#include "gameplay/obstacles/HammerObstacle.h"

#include "framework/core/utils/LayersNames.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "platform/core/Layers.h"

namespace game {

void HammerObstacle::OnTriggerEnter(engine::Collider& other) {
    ObstacleBase::OnTriggerEnter(other);
    TrySplat(other.sceneObject());
}

void HammerObstacle::OnCollisionEnter(const engine::Collision& collision) {
    ObstacleBase::OnCollisionEnter(collision);
    if (SceneObject* other = collision.sceneObject()) TrySplat(*other);
}

void HammerObstacle::TrySplat(SceneObject& other) {
    // The base class kills on the Character layer; this test limits the splat to ragdoll parts.
    if (other.layer() != engine::Layers::NameToLayer(LayersNames::Ragdoll)) return;
    Ref<CharacterBase> character = CharacterOfPart(other);
    if (!character || !dynamic_cast<Enemy*>(character.Get()) || !character->IsAlive()) return;
    Ref<HealthComponent> health = character->HealthComponent();
    if (!health) return;
    DamageInfo splat;
    splat.DamageType = DamageType::Splat;
    // The hit equals the health that is left: at 35 health it deals 35.
    splat.Damage = health->CurrentHealth();
    health->TryDamage(splat);
    // A new kill cuts off this hammer's previous kill sound, so the two don't overlap.
    if (_lastKillSound && _lastKillSound->IsPlaying()) SoundManager::Instance()->StopSfx(_lastKillSound, true);
    _lastKillSound = SoundManager::Instance()->PlaySfx(_killEnemySound);
}

}  // namespace game
