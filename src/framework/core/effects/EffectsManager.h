#pragma once

#include <memory>

#include "framework/core/effects/EffectSpawnInfo.h"
#include "framework/core/effects/SpawnedEffect.h"
#include "framework/core/singletons/SingletonComponent.h"

namespace game {

// Plays pooled copies of particle effects and returns them to their pools when they end.
class EffectsManager : public SingletonComponent<EffectsManager> {
    ENGINE_TYPE(EffectsManager, SingletonComponent<EffectsManager>)

public:
    // Where effects that leave their source's parent stay: the container's spawn root, else this manager.
    Transform& DefaultTransform();

    // A playing copy of info's source. A source that is a root (a template) shows at spawnTransform, under it (none:
    // at the origin, at the scene root); a source placed under a parent shows where it stands, under that parent.
    // No source: the warning "Can't find effect" and none.
    std::shared_ptr<SpawnedEffect> PlayEffect(const EffectSpawnInfo& info, Transform* spawnTransform);
    // Ends the effect now, once.
    void DestroyEffect(SpawnedEffect& effect);
    // Returns the copy to its pool, when it still exists.
    static void DestroyPermanently(const SpawnedEffect& effect);
};

}  // namespace game
