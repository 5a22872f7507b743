/*
 * Sets off a bomb: effect, blast, haptics, camera shake and sound happen at once, and the object
 * is destroyed at the end of the frame. Blast sorts the colliders in its radius by layer into four
 * target lists. Characters and breakables are hit immediately, while other damageable objects and
 * further bombs wait for a delay. Damage leads straight to Activate, so a hit from another blast
 * can carry the chain on.
 */
#include "gameplay/obstacles/ExplodeObject.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/core/delays/DelayManager.h"
#include "framework/core/effects/EffectsUtils.h"
#include "framework/core/utils/LayersNames.h"
#include "framework/haptics/TapticManager.h"
#include "framework/haptics/TapticSettings.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundSettings.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/Player.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/props/BreakableObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/Physics.h"

namespace game {

namespace {

// One of the blast's collections: keyed by the collider's transform, never holding a key twice.
template <class T>
class BlastTargets {
public:
    // Uniqueness is per transform, not per target: two colliders on one transform give one entry,
    // while colliders on two child transforms of one character give two. Null targets are dropped
    // here, so callers can pass a component lookup's result unchecked.
    void Add(Transform& key, T* target) {
        if (!target) return;
        const bool known = std::any_of(_entries.begin(), _entries.end(),
                                       [&key](const auto& entry) { return entry.first.Get() == &key; });
        if (!known) _entries.emplace_back(Ref<Transform>(&key), Ref<T>(target));
    }
    const std::vector<std::pair<Ref<Transform>, Ref<T>>>& Entries() const { return _entries; }

private:
    std::vector<std::pair<Ref<Transform>, Ref<T>>> _entries;
};

}  // namespace

// The amount of damage doesn't matter; any hit sets the bomb off.
void ExplodeObject::Damage(const DamageInfo&) { Activate(); }

void ExplodeObject::Activate() {
    ObstacleBase::Activate();
    if (_explodeEffect) EffectsUtils::Spawn(*_explodeEffect);
    Blast();
    if (Ref<TapticSettings> settings = TapticSettings::Instance())
        TapticManager::Instance().Impact(settings->ExplodeObjectFeedBack());
    Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel();
    if (Ref<CameraController> camera = level ? level->CameraController() : nullptr) camera->Shake(_cameraShakeInfo, {});
    if (Ref<SoundSettings> settings = SoundSettings::Instance())
        SoundManager::Instance()->PlaySfx(settings->ExplosionSound());
    Ref<SceneObject> self(&sceneObject());
    // Destruction waits for the end of the frame, and the captured reference is tested again
    // because the object may be gone by then.
    DelayManager::Instance()->ExecuteInEndOnFrame([self] {
        if (self) Destroy(self);
    });
}

void ExplodeObject::Blast() {
    // Without a radius nothing is hit and no chain step is scheduled, but Activate still plays its
    // effect, shake and sound.
    if (_explodeRadius <= 0) return;
    const Vector3 position = transform().position();
    const int character = engine::Layers::NameToLayer(LayersNames::Character);
    const int breakable = engine::Layers::NameToLayer(LayersNames::Breakable);
    const int obstacle = engine::Layers::NameToLayer(LayersNames::Obstacle);
    BlastTargets<CharacterBase> characters;
    BlastTargets<BreakableObjects::BreakableObject> breakables;
    BlastTargets<ExplodeObject> bombs;
    BlastTargets<IDamaged> damaged;
    // Targets are gathered before any is hit, so what the damage does to the scene can't change
    // who is in this blast.
    for (engine::Collider* collider : engine::Physics::OverlapSphere(position, _explodeRadius)) {
        Transform& key = collider->transform();
        const int layer = collider->sceneObject().layer();
        if (layer == character) {
            auto* target = collider->GetComponentInParent<CharacterBase>();
            // The player is never hurt by explosions.
            if (!dynamic_cast<Player*>(target)) characters.Add(key, target);
        } else if (layer == breakable) {
            breakables.Add(key, collider->GetComponent<BreakableObjects::BreakableObject>());
        } else if (layer == obstacle && collider->attachedRigidbody()) {
            // The bomb component is looked up on the rigidbody's object, since the collider may
            // sit on a child. An obstacle collider without a rigidbody falls through to the next
            // branch.
            bombs.Add(key, collider->attachedRigidbody()->GetComponent<ExplodeObject>());
        } else if (&key != &transform()) {
            // The transform test keeps the bomb from listing itself as a damaged object.
            damaged.Add(key, collider->GetComponent<IDamaged>());
        }
    }
    for (const auto& [key, target] : characters.Entries()) {
        if (!target || !target->IsAlive() || !target->HealthComponent()) continue;
        // Each character gets its own copy, so the authored _damageInfo stays unchanged.
        DamageInfo info = _damageInfo;
        Ref<engine::Rigidbody> hips = target->HipsRigidbody();
        info.HitPoint = position;
        // A unit vector from the bomb to the hips: a bomb at the origin and hips at (3, 0, 4) give
        // (0.6, 0, 0.8). Without hips there is no direction.
        info.ForceDirection = hips ? (hips->transform().position() - position).normalized() : Vector3::zero();
        info.HitRigidbody = hips;
        target->HealthComponent()->TryDamage(info);
    }
    for (const auto& [key, target] : breakables.Entries()) {
        if (target) target->TriggerBreak();
    }
    // The bomb is gone at the end of this frame, so the chain step holds its own copies: a chain must spread.
    const float force = _damageInfo.Force;
    DelayManager::Instance()->ExecuteInTime(
        _explodeOtherObjectsDelay, [position, force, damaged = damaged.Entries(), bombs = bombs.Entries()] {
            for (const auto& [key, target] : damaged) {
                // Either object may have been destroyed during the delay.
                if (!key || !target) continue;
                DamageInfo hit;
                hit.DamageType = DamageType::Explosion;
                hit.Damage = force;
                // Unlike the characters' direction, this one is scaled by the force: a force of 50
                // on an object straight along x gives (50, 0, 0). The same number serves as the
                // damage.
                hit.ForceDirection = (key->position() - position).normalized() * force;
                target->Damage(hit);
            }
            for (const auto& [key, bomb] : bombs) {
                // Bombs come after the damaged objects, and one that goes off here runs its own
                // Blast with its own delay, so a row of bombs explodes in waves.
                if (bomb) bomb->TryActivate();
            }
        });
}

void ExplodeObject::VisitFields(FieldVisitor& v) {
    // The base class's fields are visited before the bomb's own.
    Super::VisitFields(v);
    v("_damageInfo", _damageInfo);
    v("_explodeEffect", _explodeEffect);
    v("_cameraShakeInfo", _cameraShakeInfo);
    v("_explodeRadius", _explodeRadius);
    v("_explodeOtherObjectsDelay", _explodeOtherObjectsDelay);
}

}  // namespace game
