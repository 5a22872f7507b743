/*
 * Provides the steps that currency animations share: blocking and unblocking screen input, placing
 * spawned objects and bouncing the target point. The UI block taken in Play is released separately
 * through UnblockUiIfBlocked, which needs the same spawn info to decide whether there is one to
 * lift.
 */
#include "meta/currencies/animations/CurrencyAnimationControllerBase.h"

#include "framework/ui/screens/ScreensManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

namespace game {

void CurrencyAnimationControllerBase::Play(const CurrencyAnimationSpawnInfo& info,
                                           const Ref<CurrencyAnimationSettingsBase>&, Callback, Callback) {
    if (info.ShouldBlockUi) ScreensManager::Instance()->BlockUi();
}

void CurrencyAnimationControllerBase::BounceTargetPoint(const Ref<CurrencyAnimationSettingsBase>& settings,
                                                        Ref<Transform> point) {
    // Dropping requests during a bounce also keeps the rest scale below from being captured
    // halfway through one.
    if (_bounceTween.IsActive() || !settings) return;
    if (!point) point = _targetCurrencyPoint;
    if (!point) return;
    const Vector3 rest = point->localScale();
    const Vector3 peak = Vector3::one() * settings->TargetInteractScale;
    _bounceTween = engine::Tweens()
                       .To([] { return 0.0f; },
                           [point, rest, peak](float progress) {
                               // Progress 0 is the rest scale and 1 the peak: from 1 to 1.2, a
                               // progress of 0.5 gives 1.1. The curve must end at 0 for the point
                               // to return to rest. The point may be destroyed mid-tween, hence
                               // the check.
                               if (point) point->SetLocalScale(rest + (peak - rest) * progress);
                           },
                           1.0f, settings->TargetInteractDuration)
                       .SetEase(settings->TargetInteractCurve)
                       .SetUpdate(true)
                       .SetTarget(Ref<Object>(point.Get()));
}

void CurrencyAnimationControllerBase::PlaceAtSpawn(Transform& spawned, const CurrencyAnimationSpawnInfo& info) {
    if (!info.IsAnchoredPosition) {
        spawned.SetPosition(info.SpawnPosition);
    } else if (auto* rect = spawned.sceneObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(Vector2(info.SpawnPosition.x, info.SpawnPosition.y));
    } else {
        Debug::LogWarning(spawned.sceneObject().name() +
                          ": an anchored spawn position for an object without a RectTransform, used as local x, y");
        spawned.SetLocalPosition(Vector3(info.SpawnPosition.x, info.SpawnPosition.y, spawned.localPosition().z));
    }
    // Done after placement, because setting the position above can change local z. Only z is
    // flattened; x and y stay.
    if (!info.ShouldUseSpawnZPosition) {
        Vector3 local = spawned.localPosition();
        local.z = 0;
        spawned.SetLocalPosition(local);
    }
}

void CurrencyAnimationControllerBase::UnblockUiIfBlocked(const CurrencyAnimationSpawnInfo& info) {
    // The manager may already be gone when an animation ends during teardown, so its existence is
    // checked before Instance() is used.
    if (info.ShouldBlockUi && ScreensManager::HasInstance()) ScreensManager::Instance()->UnBlockUi();
}

void CurrencyAnimationControllerBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_targetCurrencyPoint", _targetCurrencyPoint);
}

}  // namespace game
