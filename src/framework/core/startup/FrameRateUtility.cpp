/*
 * Visits the stored frame rate after the base behaviour's fields.
 */
#include "framework/core/startup/FrameRateUtility.h"

namespace game {

void FrameRateUtility::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_frameRate", _frameRate);
}

}  // namespace game
