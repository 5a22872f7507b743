/*
 * Ends an icon's flight: its tweens are killed first so none can move it afterwards, then
 * listeners are told, and only then does the pool get it back.
 */
#include "meta/currencies/animations/CurrencyUiObject.h"

#include "framework/core/pools/PoolManager.h"

namespace game {

void CurrencyUiObject::StopTweener() {
    for (const engine::Tween& tween : CurrentTweeners) {
        if (tween.IsActive()) tween.Kill();
    }
    CurrentTweeners.clear();
}

void CurrencyUiObject::DestroyObject() {
    StopTweener();
    OnCurrencyObjectDestroyed.Invoke();
    OnCurrencyObjectDestroyed.Clear();
    PoolManager::Instance()->ReturnToPool(Ref<SceneObject>(&sceneObject()));
}

}  // namespace game
