/*
 * Marks a prop and both its pieces as sliced after a successful cut, before raising the event, so
 * listeners see the flags set.
 */
#include "platform/slicing/SliceableObject.h"

#include "platform/core/SceneObject.h"

namespace engine {

void SliceableObject::OnSliceFinished(const SliceResult& result) {
    if (!result.cut) return;
    sliced_ = true;
    for (const Ref<SceneObject>& piece : {result.negative, result.positive}) {
        if (auto* object = piece ? piece->GetComponent<SliceableObject>() : nullptr) object->sliced_ = true;
    }
    OnSliced.Invoke(result);
}

}  // namespace engine
