/*
 * Hands the counter bounce values to the field visitor and corrects a negative duration once the
 * fields have been written.
 */
#include "meta/currencies/animations/CurrencyAnimationSettingsBase.h"

#include <string>

#include "platform/core/FieldErrors.h"

namespace game {

void CurrencyAnimationSettingsBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("TargetInteractScale", TargetInteractScale);
    v("TargetInteractDuration", TargetInteractDuration);
    v("TargetInteractCurve", TargetInteractCurve);
}

void CurrencyAnimationSettingsBase::AfterFieldsWritten() {
    Super::AfterFieldsWritten();
    ReadNegativeAsZero("TargetInteractDuration", TargetInteractDuration);
}

void CurrencyAnimationSettingsBase::ReadNegativeAsZero(std::string_view field, float& value) const {
    if (!(value < 0)) return;
    // Reported before the overwrite, so the message still shows the number from content: -0.5 is
    // named in the report, then stored as 0.
    engine::FieldErrors::Report(*this, field, "is negative (" + std::to_string(value) + "), read as 0");
    value = 0;
}

}  // namespace game
