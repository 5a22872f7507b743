#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "meta/currencies/animations/CurrencyAnimationSettingsBase.h"
#include "meta/currencies/animations/CurrencyAnimationSpawnInfo.h"
#include "platform/tween/Tween.h"

namespace game {

// Flies a currency to its HUD counter (TargetCurrencyPoint) and bounces the counter on arrivals. Several animations
// may run at once; the bounce is shared, one at a time, extra requests dropped.
//
// Every Play ends with firstCollideCallback once and then animationCallback once, and lifts the UI block it set,
// however the animation ends (no coin, wrong settings, the controller switched off or destroyed mid-flight).
class CurrencyAnimationControllerBase : public Behaviour {
    ENGINE_TYPE(CurrencyAnimationControllerBase, Behaviour)

public:
    using Callback = std::function<void()>;

    Ref<Transform> TargetCurrencyPoint() const { return _targetCurrencyPoint; }
    void SetTargetCurrencyPoint(Ref<Transform> point) { _targetCurrencyPoint = point; }

    // The base blocks screen input when the spawn info asks; both variants call it first.
    virtual void Play(const CurrencyAnimationSpawnInfo& info, const Ref<CurrencyAnimationSettingsBase>& settings,
                      Callback animationCallback, Callback firstCollideCallback);
    // Scales the point (none: TargetCurrencyPoint) toward TargetInteractScale in real time; ignored while a bounce
    // runs.
    virtual void BounceTargetPoint(const Ref<CurrencyAnimationSettingsBase>& settings, Ref<Transform> point = {});
    bool IsBouncing() const { return _bounceTween.IsActive(); }

    void VisitFields(FieldVisitor& v) override;

    Ref<Transform> _targetCurrencyPoint;

protected:
    // Places a spawned coin or effect at the spawn info's position, as a coin is placed.
    static void PlaceAtSpawn(Transform& spawned, const CurrencyAnimationSpawnInfo& info);
    static void UnblockUiIfBlocked(const CurrencyAnimationSpawnInfo& info);

private:
    engine::Tween _bounceTween;
};

}  // namespace game
