/*
 * Finds or makes the pool for an object's name and passes gets, returns and fills on to it.
 * Everything goes through PoolForObject, so a template and its copies meet in one pool; the
 * manager itself adds the placing and parenting of a copy.
 */
#include "framework/core/pools/PoolManager.h"

#include "framework/core/utils/ComponentUtils.h"

namespace game {

namespace {
bool IsUsable(const Ref<SceneObject>& object, std::string_view what) {
    if (object) return true;
    Debug::LogError(std::string("PoolManager: ") + std::string(what));
    return false;
}
}  // namespace

ObjectsPool& PoolManager::PoolForObject(const SceneObject& object) {
    ComponentUtils::OriginalName(object.name(), _keyBuffer);
    auto found = _objectsPools.find(_keyBuffer);
    if (found != _objectsPools.end() && found->second) return *found->second;
    // Missing, or destroyed from outside: a new pool rather than one that hands out destroyed copies.
    const std::string key = _keyBuffer;
    Ref<SceneObject> holder = SceneObject::Create(key + "Pool");
    auto* pool = holder->AddComponent<ObjectsPool>();
    pool->Initialize(object);
    holder->transform().SetParent(&transform(), true);
    // Also replaces the entry of a destroyed pool.
    _objectsPools[key] = pool;
    return *pool;
}

Ref<SceneObject> PoolManager::GetFromPool(const Ref<SceneObject>& source, const Vector3& position,
                                          const Quaternion& rotation, Transform* parent) {
    if (!IsUsable(source, "can't get a copy of a missing template")) return {};
    ObjectsPool& pool = PoolForObject(*source);
    Ref<SceneObject> copy = pool.GetAvailableObject(parent ? *parent : pool.transform());
    if (!copy) return {};
    // The world placement comes first and the parenting keeps it: position (5, 0, 0) under an
    // unrotated, unscaled parent at (3, 0, 0) ends as local (2, 0, 0).
    copy->transform().SetPositionAndRotation(position, rotation);
    copy->transform().SetParent(parent, true);
    return copy;
}

void PoolManager::ReturnToPool(const Ref<SceneObject>& object) {
    if (!object) {
        Debug::LogWarning("PoolManager: can't return a missing object to a pool");
        return;
    }
    PoolForObject(*object).ReturnObject(object);
}

void PoolManager::InitializePoolForObject(const Ref<SceneObject>& source, int count, bool whenEmpty) {
    if (!IsUsable(source, "can't fill a pool for a missing template")) return;
    PoolForObject(*source).Initialize(count, whenEmpty);
}

}  // namespace game
