/*
 * Wraps the base handling of a finished cut with an effect before it and a sound after it.
 */
#include "gameplay/slicing/ObjectSlicerBase.h"

#include "framework/core/effects/EffectsUtils.h"
#include "framework/sound/SoundManager.h"

namespace game {

void ObjectSlicerBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_sliceEffect", _sliceEffect);
    v("_sliceSound", _sliceSound);
}

void ObjectSlicerBase::OnSliceFinished(const engine::SliceResult& result) {
    // Tested ahead of the base call, while IsSliced() still describes the state before this cut.
    if (result.cut && !IsSliced() && _sliceEffect) EffectsUtils::Spawn(*_sliceEffect);
    Super::OnSliceFinished(result);
    if (!result.cut) return;
    if (Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(_sliceSound, PlaybackSettings(false, 1));
}

}  // namespace game
