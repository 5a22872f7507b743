#pragma once

#include <memory>

#include "framework/core/effects/SpawnedEffect.h"

namespace game {

class EffectSpawner;

// The game's front to the effects.
class EffectsUtils {
public:
    static std::shared_ptr<SpawnedEffect> Spawn(EffectSpawner& spawner);
    static std::shared_ptr<SpawnedEffect> Spawn(const EffectSpawnInfo& info, Transform* spawnTransform);
};

}  // namespace game
