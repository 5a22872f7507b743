/*
 * Turns a trigger contact into a kill once the block, layer, owner and team checks have all
 * passed.
 */
#include "gameplay/weapons/Punch.h"

#include "framework/core/utils/LayersNames.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "gameplay/obstacles/ObstacleBase.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collider.h"

namespace game {

void Punch::OnTriggerEnter(engine::Collider& other) {
    if (IsBlockWeapon()) return;
    SceneObject& object = other.sceneObject();
    if (engine::Layers::LayerToName(object.layer()) != LayersNames::Ragdoll) return;
    Ref<CharacterBase> character = ObstacleBase::CharacterOfPart(object);
    if (!character || character->Team() != CharacterTeam::Player) return;
    // UnicordWeapon fills this second argument from _useTimeScaleOnKill; a punch has no such
    // setting and passes true every time.
    if (Ref<HealthComponent> health = character->HealthComponent()) health->Kill(DamageType::Default, true);
}

}  // namespace game
