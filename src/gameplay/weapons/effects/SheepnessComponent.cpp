/*
 * Slows the character by its remaining progress and, at completion, swaps it for a sheep from the
 * pool. The sheep is placed and initialized before the character is killed and hidden.
 */
#include "gameplay/weapons/effects/SheepnessComponent.h"

#include "framework/core/pools/PoolManager.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/weapons/effects/EffectSlowdown.h"

namespace game {

void SheepnessComponent::Damage(float time) {
    WeaponIteractComponent::Damage(time);
    SlowDownCharacter(Character().Get(), Progress());
}

void SheepnessComponent::DamageFinished() {
    WeaponIteractComponent::DamageFinished();
    if (_sheepTemplate) {
        // Without a current level the sheep is requested with no parent. It takes this component's
        // position and rotation, so it appears even if the character is gone.
        Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel();
        Ref<Transform> root = level ? level->SpawnObjectsRoot() : nullptr;
        Ref<SceneObject> sheep = PoolManager::Instance()->GetFromPool(
            Ref<SceneObject>(&_sheepTemplate->sceneObject()), transform().position(), transform().rotation(),
            root.Get());
        // Both a missing pooled object and one without a SheepController skip the initialization.
        if (auto* controller = sheep ? sheep->GetComponent<SheepController>() : nullptr) controller->Initialize();
    }
    Ref<HumanoidBase> character = Character();
    if (!character) return;
    // A sheep dies without slow motion, whatever the weapon asked for.
    if (character->HealthComponent()) character->HealthComponent()->Kill(DamageType::Default, false);
    // Runs after the kill, and also for a character that has no health component.
    character->HideCharacter();
}

void SheepnessComponent::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_sheepTemplate", _sheepTemplate);
}

}  // namespace game
