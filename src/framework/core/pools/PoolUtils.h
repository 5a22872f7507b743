#pragma once

#include "framework/core/pools/PoolInitializeInfo.h"

namespace game {

// The game's front to the pools.
class PoolUtils {
public:
    static Ref<SceneObject> GetFromPool(const Ref<SceneObject>& source);
    static void ReturnToPool(const Ref<SceneObject>& object);
    // Fills the pool of info.PoolObject when the info asks for it or isForce.
    static void Initialize(const PoolInitializeInfo& info, bool isForce);
};

}  // namespace game
