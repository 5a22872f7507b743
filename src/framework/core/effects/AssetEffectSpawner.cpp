/*
 * Resolves a parent for the asset's effect, spawns it through EffectsUtils and then moves the copy
 * to the requested pose.
 */
#include "framework/core/effects/AssetEffectSpawner.h"

#include "framework/core/effects/EffectsUtils.h"
#include "framework/core/startup/GameContainer.h"

namespace game {

std::shared_ptr<SpawnedEffect> AssetEffectSpawner::Spawn(const Vector3& position, const Quaternion& rotation,
                                                         Transform* transform) const {
    // Checked here so that the missing source does not reach PlayEffect, which would log a
    // warning.
    if (!_spawnInfo.SourceEffect) return nullptr;
    Ref<Transform> root = transform;
    if (!root)
        if (Ref<GameContainer> container = GameContainer::Instance()) root = container->DefaultSpawnObjectsRoot();
    std::shared_ptr<SpawnedEffect> spawned = EffectsUtils::Spawn(_spawnInfo, root.Get());
    // The spawn takes only a parent, so the pose is set afterwards and replaces the one the copy
    // was spawned with.
    if (spawned)
        if (Ref<ParticleSystem> effect = spawned->Effect())
            effect->transform().SetPositionAndRotation(position, rotation);
    return spawned;
}

void AssetEffectSpawner::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_spawnInfo", _spawnInfo);
}

}  // namespace game
