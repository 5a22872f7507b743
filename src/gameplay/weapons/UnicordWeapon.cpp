/*
 * Ties a blade collider to the drag, so that trigger contacts take the place of the base stream's
 * aimed hits. StartDragging enables the collider with the sound and haptic loop; EndDragging and
 * Dispose undo all three through Sheathe. OnTriggerEnter then picks a reaction by the layer of the
 * touched object.
 */
#include "gameplay/weapons/UnicordWeapon.h"

#include "framework/core/utils/LayersNames.h"
#include "framework/haptics/TapticSettings.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/collisions/CharacterCollisionController.h"
#include "gameplay/characters/collisions/CollisionEntity.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "gameplay/obstacles/ObstacleBase.h"
#include "gameplay/props/BreakableObject.h"
#include "platform/physics/Collider.h"
#include "platform/slicing/SliceKnife.h"

namespace game {

void UnicordWeapon::Initialize() {
    PushingWeapon::Initialize();
    // The collider may be enabled in the prefab; switching it off here keeps the blade harmless
    // until the first drag.
    if (_sliceKnifeCollider) _sliceKnifeCollider->SetEnabled(false);
}

void UnicordWeapon::Dispose() {
    PushingWeapon::Dispose();
    Sheathe();
}

void UnicordWeapon::StartDragging() {
    PushingWeapon::StartDragging();
    // The base leaves the flag unset when its effect is missing, and the blade must then stay
    // sheathed.
    if (!_isShooting) return;
    if (_sliceKnifeCollider) _sliceKnifeCollider->SetEnabled(true);
    StartShotSound();
    StartLoop(TapticSettings::Instance()->UnicornShootingFeedBack());
}

void UnicordWeapon::EndDragging() {
    PushingWeapon::EndDragging();
    Sheathe();
}

// Can run without a drag before it, for example when the weapon is blocked or disposed while idle,
// so it does not rely on the collider or the loops being active.
void UnicordWeapon::Sheathe() {
    if (_sliceKnifeCollider) _sliceKnifeCollider->SetEnabled(false);
    StopShotSound();
    StopLoop(TapticSettings::Instance()->UnicornShootingFeedBack());
}

void UnicordWeapon::OnTriggerEnter(engine::Collider& other) {
    Transform& target = other.transform();
    if (LayersNames::IsOn(target, LayersNames::Ragdoll)) {
        auto* entity = target.GetComponent<CollisionEntity>();
        // A body part reaches its character through its collision controller; a part with no
        // entity or controller yields null and is ignored.
        Ref<CharacterBase> character =
            entity && entity->CharacterCollision() ? entity->CharacterCollision()->Character() : nullptr;
        // Several parts of one body can enter the blade in turn; the IsAlive test keeps later ones
        // from killing the character again.
        if (character && character->IsAlive() && character->HealthComponent())
            character->HealthComponent()->Kill(DamageType::Default, _useTimeScaleOnKill);
    } else if (LayersNames::IsOn(target, LayersNames::Obstacle)) {
        if (auto* obstacle = target.GetComponent<ObstacleBase>()) obstacle->TryActivate();
    } else if (LayersNames::IsOn(target, LayersNames::Breakable)) {
        if (auto* breakable = target.GetComponent<BreakableObjects::BreakableObject>()) breakable->TriggerBreak();
    }
}

void UnicordWeapon::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_sliceKnife", _sliceKnife);
    v("_sliceKnifeCollider", _sliceKnifeCollider);
    v("_useTimeScaleOnKill", _useTimeScaleOnKill);
}

}  // namespace game
