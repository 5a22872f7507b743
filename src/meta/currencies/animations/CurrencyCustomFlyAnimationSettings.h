#pragma once

#include "meta/currencies/animations/CurrencyAnimationSettingsBase.h"
#include "meta/currencies/animations/CurrencyUiObject.h"

namespace game {

// Pooled icons spread out around the spawn point, then pushed one by one to the target while they shrink.
// Every timing is real seconds.
class CurrencyCustomFlyAnimationSettings : public CurrencyAnimationSettingsBase {
    ENGINE_TYPE(CurrencyCustomFlyAnimationSettings, CurrencyAnimationSettingsBase)

public:
    Ref<CurrencyUiObject> CurrencyTemplate;
    float DelayBetweenPushObjects = 0.03f;
    int CurrencyObjectsCount = 10;
    Vector3 StartScale = Vector3::one();
    float SpreadOutRotation = 0;  // degrees
    float SpreadOutRadius = 0;
    float SpreadOutDuration = 0.3f;
    engine::AnimationCurve SpreadOutCurve;
    float DelayBeforePush = 0.1f;
    float PushDuration = 0.5f;
    float PushObjectRotation = 0;  // degrees
    engine::AnimationCurve XTransformCurve;
    engine::AnimationCurve YTransformCurve;
    engine::AnimationCurve ScaleCurve;

    void VisitFields(FieldVisitor& v) override;
    void AfterFieldsWritten() override;
};

}  // namespace game
