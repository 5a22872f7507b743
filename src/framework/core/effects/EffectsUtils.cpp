/*
 * Forwards both forms of spawn to PlayEffect of the EffectsManager singleton.
 */
#include "framework/core/effects/EffectsUtils.h"

#include "framework/core/effects/EffectSpawner.h"
#include "framework/core/effects/EffectsManager.h"

namespace game {

// The spawner's own transform is passed along, but it places the copy only when the source has no
// parent.
std::shared_ptr<SpawnedEffect> EffectsUtils::Spawn(EffectSpawner& spawner) {
    return Spawn(spawner.Info(), &spawner.transform());
}

std::shared_ptr<SpawnedEffect> EffectsUtils::Spawn(const EffectSpawnInfo& info, Transform* spawnTransform) {
    return EffectsManager::Instance()->PlayEffect(info, spawnTransform);
}

}  // namespace game
