/*
 * Gathers the limbs under the body slicer and switches them together through one flag.
 */
#include "gameplay/slicing/SliceController.h"

namespace game {

void SliceController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_characterSlicerSampleFast", _characterSlicerSampleFast);
    v("_canSlice", _canSlice);
}

void SliceController::Initialize() {
    engine::Engine::Instance().Post([self = Ref<SliceController>(this)] {
        // The component may be gone by the time the posted call runs. Clearing the list keeps a
        // repeated Initialize from collecting limbs twice, and it is filled before SetCanSlice,
        // which reaches only the limbs in it.
        if (!self) return;
        self->_knifeSliceables.clear();
        if (const Ref<CharacterLocalSlicer> body = self->_characterSlicerSampleFast) {
            for (engine::LimbSliceable* limb : body->GetComponentsInChildren<engine::LimbSliceable>(true)) {
                self->_knifeSliceables.emplace_back(limb);
            }
        }
        self->SetCanSlice(false);
    });
}

void SliceController::SetCanSlice(bool canSlice) {
    if (_canSlice == canSlice) return;
    _canSlice = canSlice;
    for (const Ref<engine::LimbSliceable>& limb : _knifeSliceables) {
        if (limb) limb->SetEnabled(canSlice);
    }
}

}  // namespace game
