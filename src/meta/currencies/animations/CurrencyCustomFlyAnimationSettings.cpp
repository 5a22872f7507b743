/*
 * Hands the spread and push values of the icon flight to the field visitor and corrects negative
 * timings after they are written.
 */
#include "meta/currencies/animations/CurrencyCustomFlyAnimationSettings.h"

namespace game {

void CurrencyCustomFlyAnimationSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("CurrencyTemplate", CurrencyTemplate);
    v("DelayBetweenPushObjects", DelayBetweenPushObjects);
    v("CurrencyObjectsCount", CurrencyObjectsCount);
    v("StartScale", StartScale);
    v("SpreadOutRotation", SpreadOutRotation);
    v("SpreadOutRadius", SpreadOutRadius);
    v("SpreadOutDuration", SpreadOutDuration);
    v("SpreadOutCurve", SpreadOutCurve);
    v("DelayBeforePush", DelayBeforePush);
    v("PushDuration", PushDuration);
    v("PushObjectRotation", PushObjectRotation);
    v("XTransformCurve", XTransformCurve);
    v("YTransformCurve", YTransformCurve);
    v("ScaleCurve", ScaleCurve);
}

void CurrencyCustomFlyAnimationSettings::AfterFieldsWritten() {
    // The base corrects its own bounce duration here, so the call must stay for that timing to be
    // covered.
    Super::AfterFieldsWritten();
    // Only the waits and tween durations are corrected. The rotations keep their sign, since a
    // negative PushObjectRotation simply turns the icon the other way.
    ReadNegativeAsZero("DelayBetweenPushObjects", DelayBetweenPushObjects);
    ReadNegativeAsZero("SpreadOutDuration", SpreadOutDuration);
    ReadNegativeAsZero("DelayBeforePush", DelayBeforePush);
    ReadNegativeAsZero("PushDuration", PushDuration);
}

}  // namespace game
