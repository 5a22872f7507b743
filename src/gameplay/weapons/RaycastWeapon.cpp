/*
 * Fires once per release: EndDragging aims, and TryShot plays the feedback and then casts a second
 * ray from the muzzle. The layer of the object that ray meets picks the reaction. Only this second
 * ray decides what is hit; the aim ray just supplies the point and the isHit flag.
 */
#include "gameplay/weapons/RaycastWeapon.h"

#include "framework/core/effects/EffectsUtils.h"
#include "framework/core/utils/LayersNames.h"
#include "framework/haptics/TapticManager.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/obstacles/ObstacleBase.h"
#include "gameplay/props/BreakableObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/Physics.h"

namespace game {

void RaycastWeapon::EndDragging() {
    WeaponBase::EndDragging();
    FireAtPointer();
}

void RaycastWeapon::TryShot(const Vector3& shotPoint, bool isHit) {
    Shot(shotPoint);
    PlayFire();
    PlaySound(_shootSound);
    TapticManager::Instance().Impact(ImpactFeedback::Light);
    if (_shotEffect) EffectsUtils::Spawn(*_shotEffect);
    // The turn, fire effect, sound and haptic tap above have already run, so a miss still feels
    // like a shot.
    if (!isHit) return;
    if (!_spawnPoint) {
        Debug::LogError("RaycastWeapon '" + sceneObject().name() + "': field '_spawnPoint' is missing; no ray is cast");
        return;
    }
    engine::RaycastHit hit;
    // The ray follows the muzzle's forward axis after Shot has been given the point, so what it
    // strikes can differ from what lay under the finger.
    if (!engine::Physics::Raycast(_spawnPoint->position(), _spawnPoint->forward(), hit, _shotDistance, _hitLayers,
                                  engine::QueryTriggerInteraction::Ignore))
        return;
    Transform* hitTransform = hit.transform();
    if (!hitTransform) return;
    const std::string_view layer = engine::Layers::LayerToName(hitTransform->sceneObject().layer());
    if (layer == LayersNames::Character || layer == LayersNames::Ragdoll) {
        HitCharacter(hit);
    } else if (layer == LayersNames::Breakable) {
        // The component is looked up on the struck object itself, not on its parents; a Breakable
        // object without one is ignored.
        if (auto* breakable = hitTransform->sceneObject().GetComponent<BreakableObjects::BreakableObject>()) breakable->TriggerBreak();
    } else if (layer == LayersNames::Obstacle) {
        if (auto* obstacle = hitTransform->sceneObject().GetComponent<ObstacleBase>()) obstacle->TryActivate();
    }
}

void RaycastWeapon::HitCharacter(const engine::RaycastHit& hit) {
    Ref<CharacterBase> character = ObstacleBase::CharacterOfPart(hit.transform()->sceneObject());
    if (!character) return;
    // The character is hidden before the effect is considered, so a missing kill effect costs the
    // visuals and not the hit.
    character->HideCharacter();
    if (!_killEffect) return;
    std::shared_ptr<SpawnedEffect> effect = EffectsUtils::Spawn(*_killEffect);
    Ref<ParticleSystem> particles = effect ? effect->Effect() : nullptr;
    if (!particles) return;
    if (Ref<Transform> main = character->MainTransform()) particles->transform().SetPosition(main->position());
    // The effect grows with its victim: a ScaleFactor of 2 gives a local scale of (2, 2, 2).
    particles->transform().SetLocalScale(Vector3::one() * character->ScaleFactor());
}

void RaycastWeapon::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_killEffect", _killEffect);
    v("_spawnPoint", _spawnPoint);
}

}  // namespace game
