/*
 * Settings for filling one pool, visited field by field under the members' own names.
 */
#pragma once

#include "framework/Prelude.h"

namespace game {

// How a pool is filled ahead of use (PoolUtils::Initialize).
struct PoolInitializeInfo {
    // False makes PoolUtils::Initialize do nothing unless it is forced.
    bool ShouldInitializeFromPool = false;
    int PoolInitializeCount = 10;
    // When true, a pool whose list has entries gets no further copies.
    bool InitializeWhenEmpty = true;
    Ref<SceneObject> PoolObject;

    static PoolInitializeInfo Default() { return {}; }

    void VisitFields(FieldVisitor& v) {
        v("ShouldInitializeFromPool", ShouldInitializeFromPool);
        v("PoolInitializeCount", PoolInitializeCount);
        v("InitializeWhenEmpty", InitializeWhenEmpty);
        v("PoolObject", PoolObject);
    }
};

}  // namespace game
