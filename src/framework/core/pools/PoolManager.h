#pragma once

#include <map>
#include <string>

#include "framework/core/pools/ObjectsPool.h"
#include "framework/core/singletons/SingletonComponent.h"

namespace game {

// One pool per template, keyed by the template's name without "(Clone)", so a template and all its copies share a
// pool. Pools are child objects of the manager and live as long as it does.
class PoolManager : public SingletonComponent<PoolManager> {
    ENGINE_TYPE(PoolManager, SingletonComponent<PoolManager>)

public:
    // A copy of the template, active, placed in the world and put under parent (none: the scene root). No template,
    // or a destroyed one: logged, and none.
    Ref<SceneObject> GetFromPool(const Ref<SceneObject>& source) {
        return GetFromPool(source, Vector3::zero(), Quaternion::identity(), nullptr);
    }
    Ref<SceneObject> GetFromPool(const Ref<SceneObject>& source, const Vector3& position) {
        return GetFromPool(source, position, Quaternion::identity(), nullptr);
    }
    Ref<SceneObject> GetFromPool(const Ref<SceneObject>& source, Transform* parent) {
        return GetFromPool(source, Vector3::zero(), Quaternion::identity(), parent);
    }
    Ref<SceneObject> GetFromPool(const Ref<SceneObject>& source, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent);

    // Parks the object in the pool of its name (made from it when there is none). None or destroyed: logged.
    void ReturnToPool(const Ref<SceneObject>& object);
    void InitializePoolForObject(const Ref<SceneObject>& source, int count, bool whenEmpty);
    // The pool of the object's key, made when missing.
    ObjectsPool& PoolForObject(const SceneObject& object);

private:
    std::map<std::string, Ref<ObjectsPool>> _objectsPools;
    // The key of the latest lookup: a warm get or return makes no string.
    std::string _keyBuffer;
};

}  // namespace game
