/*
 * Checks the shared push profile once its fields are written and keeps the verdict that
 * RagdollController asks for before scheduling pushes. RagdollInfo's field visit is defined here
 * too, where WeaponBase.h is included.
 */
#include "gameplay/characters/ragdoll/RagdollSettings.h"

#include "gameplay/weapons/WeaponBase.h"
#include "platform/core/FieldErrors.h"

namespace game {

void RagdollInfo::VisitFields(FieldVisitor& v) {
    v("Weapon", Weapon);
    v("Drag", Drag);
    v("AngularDrag", AngularDrag);
}

void RagdollSettings::AfterFieldsWritten() {
    Super::AfterFieldsWritten();
    // Reset on each write, so corrected values become usable again; both fields are tested, so one
    // pass can report both errors.
    _isUsable = true;
    if (_forceIterationCount < 1) {
        engine::FieldErrors::Report(*this, "_forceIterationCount",
                                    "below 1 (" + std::to_string(_forceIterationCount) + "); bodies fall unpushed");
        _isUsable = false;
    }
    if (_forceCurve.length() == 0) {
        engine::FieldErrors::Report(*this, "_forceCurve", "the curve has no keys; bodies fall unpushed");
        _isUsable = false;
    }
}

void RagdollSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_ragdollInfos", _ragdollInfos);
    v("_forceIterationCount", _forceIterationCount);
    v("_forceCurve", _forceCurve);
}

}  // namespace game
