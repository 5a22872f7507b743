/*
 * Start hands the whole wait to one delayed Destroy call, so nothing runs per frame.
 */
#include "framework/core/pools/AutoDestroyEntity.h"

namespace game {

void AutoDestroyEntity::Start() {
    Destroy(sceneObject(), _destroyTime);
}

void AutoDestroyEntity::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_destroyTime", _destroyTime);
}

}  // namespace game
