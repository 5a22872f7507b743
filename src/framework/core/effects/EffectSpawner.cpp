/*
 * Prepares the pool for the effect's source when the component wakes.
 */
#include "framework/core/effects/EffectSpawner.h"

#include "framework/core/pools/PoolUtils.h"

namespace game {

void EffectSpawner::Awake() {
    if (!info.SourceEffect) return;
    // A parent tells a source placed in the scene from a template root, whose active state is left
    // alone.
    if (info.SourceEffect->transform().parent()) info.SourceEffect->sceneObject().SetActive(false);
    Preload(false);
}

void EffectSpawner::Preload(bool isForce) {
    // Without a source the pool description receives a null object.
    Ref<SceneObject> source = info.SourceEffect ? &info.SourceEffect->sceneObject() : nullptr;
    poolInitializeInfo.PoolObject = source;
    PoolUtils::Initialize(poolInitializeInfo, isForce);
}

void EffectSpawner::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("info", info);
    v("poolInitializeInfo", poolInitializeInfo);
}

}  // namespace game
