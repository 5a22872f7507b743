/*
 * Turns a spawn description into a playing pooled copy and later gives that copy back. PlayEffect
 * picks the pose and parent, takes a copy from PoolManager, wraps it in a SpawnedEffect and, if
 * asked, starts its lifetime. When that handle ends, it calls back into DestroyPermanently.
 */
#include "framework/core/effects/EffectsManager.h"

#include "framework/core/effects/ParticleContainer.h"
#include "framework/core/pools/PoolManager.h"
#include "framework/core/startup/GameContainer.h"

namespace game {

Transform& EffectsManager::DefaultTransform() {
    if (Ref<GameContainer> container = GameContainer::Instance())
        if (Ref<Transform> root = container->DefaultSpawnObjectsRoot()) return *root;
    return transform();
}

std::shared_ptr<SpawnedEffect> EffectsManager::PlayEffect(const EffectSpawnInfo& info, Transform* spawnTransform) {
    const Ref<ParticleSystem>& source = info.SourceEffect;
    if (!source) {
        Debug::LogWarning("Can't find effect");
        return nullptr;
    }
    const Transform& sourceTransform = source->transform();
    Vector3 position = Vector3::zero();
    Quaternion rotation = Quaternion::identity();
    // The parent decides the case: spawnTransform is ignored for a source that has one.
    Transform* parent = sourceTransform.parent();
    if (parent) {
        position = sourceTransform.position();
        rotation = sourceTransform.rotation();
    } else if (spawnTransform) {
        position = spawnTransform->position();
        rotation = spawnTransform->rotation();
        parent = spawnTransform;
    }
    Ref<SceneObject> copy = PoolManager::Instance()->GetFromPool(&source->sceneObject(), position, rotation, parent);
    if (!copy) return nullptr;
    auto spawned = std::make_shared<SpawnedEffect>(copy->GetComponent<ParticleSystem>(),
                                                   copy->GetComponent<ParticleContainer>(), info);
    // Activated before Play, since a particle system on an inactive object does not run.
    copy->SetActive(true);
    if (Ref<ParticleSystem> effect = spawned->Effect()) effect->Play();
    if (!info.UseSourceTransform) {
        // Moved first: under the source's scaled parent its world scale would be the source's scale twice over.
        copy->transform().SetParent(&DefaultTransform(), true);
        // With a source of local scale 3 under a parent scaled 2, lossyScale is 6. Under an
        // unscaled default root the copy shows at 6; under the old parent it would show at 12.
        copy->transform().SetLocalScale(sourceTransform.lossyScale());
    }
    // Scheduled last: a lifetime of 0 returns the copy at once, and it must not be activated again after that.
    if (info.ShouldAutoDestroy) spawned->DestroyEffect(false);
    return spawned;
}

void EffectsManager::DestroyEffect(SpawnedEffect& effect) {
    // The handle's own guard makes a second call do nothing, so the copy goes back once.
    effect.FinishDestroy();
}

void EffectsManager::DestroyPermanently(const SpawnedEffect& effect) {
    // The reference tests empty when the copy is gone, and then there is nothing to return.
    if (Ref<ParticleSystem> system = effect.Effect()) PoolManager::Instance()->ReturnToPool(&system->sceneObject());
}

}  // namespace game
