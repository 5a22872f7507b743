/*
 * Forwards static calls to the PoolManager instance, which is created on the first call that needs
 * it.
 */
#include "framework/core/pools/PoolUtils.h"

#include "framework/core/pools/PoolManager.h"

namespace game {

Ref<SceneObject> PoolUtils::GetFromPool(const Ref<SceneObject>& source) {
    return PoolManager::Instance()->GetFromPool(source);
}

void PoolUtils::ReturnToPool(const Ref<SceneObject>& object) {
    PoolManager::Instance()->ReturnToPool(object);
}

void PoolUtils::Initialize(const PoolInitializeInfo& info, bool isForce) {
    // An info left at its defaults stops here unless forced, before the manager is read, so a
    // skipped fill does not create it.
    if (!info.ShouldInitializeFromPool && !isForce) return;
    PoolManager::Instance()->InitializePoolForObject(info.PoolObject, info.PoolInitializeCount,
                                                     info.InitializeWhenEmpty);
}

}  // namespace game
