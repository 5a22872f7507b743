/*
 * Flies a batch of pooled icons from a spawn point to the counter and reports the first and last
 * arrival. Play checks its inputs and starts a routine that spawns every icon at once, waits, then
 * pushes them one after another. The end of an icon's scale tween counts as its arrival, and the
 * icon's destroyed event then drives the callbacks. Each Play has its own Flight, kept in _flights
 * so that OnDisable can finish it early. Every way out of Play that starts no routine still ends
 * the flight.
 */
#include "meta/currencies/animations/CurrencyCustomFlyAnimationController.h"

#include <utility>

#include "framework/core/pools/PoolManager.h"
#include "framework/core/time/MulticallLockerUtils.h"
#include "framework/haptics/TapticManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/tween/TransformTweens.h"

namespace game {

// One Play: its icons (emptied as they arrive) and its callbacks, each run once.
struct CurrencyCustomFlyAnimationController::Flight {
    CurrencyAnimationSpawnInfo info;
    Callback animationCallback;
    Callback firstCollideCallback;
    // Indexed by spawn order. A null slot is an icon that has arrived or could not be spawned.
    std::vector<Ref<CurrencyUiObject>> coins;
    engine::RoutineHandle routine;
    bool firstDone = false;
    bool endDone = false;

    void First() {
        if (firstDone) return;
        // Set before the callback runs, so a call that comes back in here returns at once.
        firstDone = true;
        if (firstCollideCallback) firstCollideCallback();
    }
    void End() {
        // Makes sure the first-hit callback precedes the end one even when the flight is cut short
        // before any icon lands.
        First();
        if (endDone) return;
        endDone = true;
        // The block is lifted before the callback, so the callback can set up a new one without
        // losing it here.
        UnblockUiIfBlocked(info);
        if (animationCallback) animationCallback();
    }
};

void CurrencyCustomFlyAnimationController::Play(const CurrencyAnimationSpawnInfo& info,
                                                const Ref<CurrencyAnimationSettingsBase>& settings,
                                                Callback animationCallback, Callback firstCollideCallback) {
    // The callbacks are passed without a move because they are still needed for the flight below.
    Super::Play(info, settings, animationCallback, firstCollideCallback);
    auto flight = std::make_shared<Flight>();
    flight->info = info;
    flight->animationCallback = std::move(animationCallback);
    flight->firstCollideCallback = std::move(firstCollideCallback);

    // The cast gives null both for missing settings and for settings of another type, so one
    // branch handles both.
    Ref<CurrencyCustomFlyAnimationSettings> flySettings(
        dynamic_cast<CurrencyCustomFlyAnimationSettings*>(settings.Get()));
    const std::string where = "CurrencyCustomFlyAnimationController on '" + sceneObject().name() + "'";
    if (!flySettings) {
        Debug::LogError(where + ": Play needs CurrencyCustomFlyAnimationSettings, got " +
                        (settings ? "'" + settings->name() + "'" : std::string("none")) + "; finished at once");
        flight->End();
        return;
    }
    if (!flySettings->CurrencyTemplate || !spawnCurrencyRoot || !_targetCurrencyPoint) {
        Debug::LogError(where + ": " +
                        (!flySettings->CurrencyTemplate ? "'" + flySettings->name() + "' has no CurrencyTemplate"
                         : !spawnCurrencyRoot           ? std::string("spawnCurrencyRoot is not set")
                                                        : std::string("_targetCurrencyPoint is not set")) +
                        "; finished at once");
        flight->End();
        return;
    }
    // With the override on and a count of 3, three icons fly; with it off, the settings decide, 10
    // by default.
    const int count = info.ShouldOverrideSpawnCount ? info.OverridenSpawnCount : flySettings->CurrencyObjectsCount;
    // No coin to fly, or a panel the HUD hides in play: nothing to wait for.
    if (count < 1 || !enabled() || !sceneObject().activeInHierarchy()) {
        flight->End();
        return;
    }
    // Finished flights stay in the list until the next Play that gets this far, or until
    // OnDisable.
    std::erase_if(_flights, [](const std::shared_ptr<Flight>& f) { return f->endDone; });
    _flights.push_back(flight);
    flight->routine = StartRoutine(Fly(flight, flySettings, count));
}

engine::Routine CurrencyCustomFlyAnimationController::Fly(std::shared_ptr<Flight> flight,
                                                          Ref<CurrencyCustomFlyAnimationSettings> settings,
                                                          int count) {
    // Sized before spawning, because the icons' handlers write to their slot by index.
    flight->coins.resize(static_cast<size_t>(count));
    // The flag marks the last icon: with count 10 that is index 9. With count 1 the same icon is
    // both first and last.
    for (int i = 0; i < count; ++i) Spawn(flight, static_cast<size_t>(i), *settings, i + 1 == count);
    // This wait runs alongside the spread, not after it. With the defaults, icon i is pushed about
    // 0.1 + 0.03 * i seconds after the spawn, so icon 0 leaves while its 0.3 second spread is
    // still running, and icon 9 leaves at about 0.37 and lands at about 0.87.
    co_await engine::WaitForSecondsRealtime(settings->DelayBeforePush);
    for (size_t i = 0; i < flight->coins.size(); ++i) {
        // The settings may have gone away during the wait, so they are tested again on each turn.
        if (!settings) break;
        // An empty slot is skipped but still takes its delay, so the rhythm of the others does not
        // change.
        if (CurrencyUiObject* coin = flight->coins[i].Get()) Push(*coin, settings);
        co_await engine::WaitForSecondsRealtime(settings->DelayBetweenPushObjects);
    }
}

void CurrencyCustomFlyAnimationController::Spawn(const std::shared_ptr<Flight>& flight, size_t index,
                                                 const CurrencyCustomFlyAnimationSettings& settings, bool isLast) {
    Ref<SceneObject> object = PoolManager::Instance()->GetFromPool(
        Ref<SceneObject>(&settings.CurrencyTemplate->sceneObject()), spawnCurrencyRoot.Get());
    CurrencyUiObject* coin = object ? object->GetComponent<CurrencyUiObject>() : nullptr;
    if (!coin) {
        if (isLast) flight->End();
        return;
    }
    Transform& transform = coin->transform();
    transform.SetLocalPosition(Vector3::zero());
    // Needed for reused icons: the push shrinks an icon to 0, and it would otherwise come back
    // from the pool invisible.
    transform.SetLocalScale(settings.StartScale);
    PlaceAtSpawn(transform, flight->info);

    // Spread out.
    coin->StopTweener();
    engine::Random& random = RandomSource();
    // Random direction, then a random distance up to the radius. Direction (0.6, 0.8) and distance
    // 20 give the offset (12, 16, 0); a radius of 0 leaves the icon where it spawned.
    const Vector2 direction = random.InsideUnitCircle().normalized();
    const Vector3 offset = Vector3(direction.x, direction.y, 0) * random.Range(0.0f, settings.SpreadOutRadius);
    // The turn is relative: a setting of 30 adds between -30 and 30 degrees to the icon's current
    // rotation.
    const float angle = random.Range(-settings.SpreadOutRotation, settings.SpreadOutRotation);
    coin->CurrentTweeners.push_back(engine::TransformTweens::LocalRotate(transform, Vector3(0, 0, angle),
                                                                         settings.SpreadOutDuration)
                                        .SetRelative()
                                        .SetUpdate(true));
    coin->CurrentTweeners.push_back(engine::TransformTweens::Move(transform, transform.position() + offset,
                                                                  settings.SpreadOutDuration)
                                        .SetEase(settings.SpreadOutCurve)
                                        .SetUpdate(true));

    flight->coins[index] = Ref<CurrencyUiObject>(coin);
    // The handlers hold the flight weakly. _flights keeps it alive until it has ended, and a
    // handler that runs after it is gone does nothing.
    std::weak_ptr<Flight> weak = flight;
    coin->OnCurrencyObjectDestroyed.Add([weak, index] {
        if (auto owner = weak.lock()) owner->coins[index] = {};
    });
    // Tied to index 0 because icons are pushed in index order with the same duration, so this one
    // lands first.
    if (index == 0) {
        coin->OnCurrencyObjectDestroyed.Add([weak] {
            if (auto owner = weak.lock()) owner->First();
        });
    }
    // By the same order the last index lands last, so its arrival ends the flight.
    if (isLast) {
        coin->OnCurrencyObjectDestroyed.Add([weak] {
            if (auto owner = weak.lock()) owner->End();
        });
    }
}

void CurrencyCustomFlyAnimationController::Push(CurrencyUiObject& coin,
                                                const Ref<CurrencyCustomFlyAnimationSettings>& settings) {
    // Ends a spread that is still running, which would otherwise fight the push over position and
    // rotation.
    coin.StopTweener();
    Transform& transform = coin.transform();
    // Read once per push, so a counter that moves later is not followed by icons already on their
    // way. Without a target the icon shrinks where it is.
    const Vector3 target = _targetCurrencyPoint ? _targetCurrencyPoint->position() : transform.position();
    const float duration = settings->PushDuration;
    // X and Y are separate tweens so that each can have its own curve, which bends the path. Z is
    // left alone.
    coin.CurrentTweeners.push_back(
        engine::TransformTweens::MoveX(transform, target.x, duration).SetEase(settings->XTransformCurve).SetUpdate(true));
    coin.CurrentTweeners.push_back(
        engine::TransformTweens::MoveY(transform, target.y, duration).SetEase(settings->YTransformCurve).SetUpdate(true));
    coin.CurrentTweeners.push_back(
        engine::TransformTweens::LocalRotate(transform, Vector3(0, 0, settings->PushObjectRotation), duration)
            .SetRelative()
            .SetUpdate(true));
    // Both may be gone by the time the tween completes, so Refs are captured: self is tested in
    // the handler, the icon in CoinArrived.
    Ref<CurrencyCustomFlyAnimationController> self(this);
    Ref<CurrencyUiObject> coinRef(&coin);
    coin.CurrentTweeners.push_back(engine::TransformTweens::Scale(transform, 0.0f, duration)
                                       .SetEase(settings->ScaleCurve)
                                       .SetUpdate(true)
                                       .OnComplete([self, coinRef, settings] {
                                           if (self) self->CoinArrived(coinRef, settings);
                                       }));
}

void CurrencyCustomFlyAnimationController::CoinArrived(const Ref<CurrencyUiObject>& coin,
                                                       const Ref<CurrencyCustomFlyAnimationSettings>& settings) {
    // The counter bounces for every arrival; the throttle below limits just the sound and the
    // haptic.
    BounceTargetPoint(settings);
    // Raises the destroyed event, which clears the icon's slot and, for the first and last icon,
    // runs the flight's callbacks.
    if (coin) coin->DestroyObject();
    if (!MulticallLockerUtils::TryPlay(collideIteractionMulticallInfo)) return;
    if (!SoundManager::IsEmptySound(_collideSound)) SoundManager::Instance()->PlaySfx(_collideSound);
    TapticManager::Instance().Impact(_collideTaptic);
}

void CurrencyCustomFlyAnimationController::OnDisable() {
    // Taken out of the member first, because End runs outside callbacks that may start a new Play
    // and change _flights during the loop.
    std::vector<std::shared_ptr<Flight>> flights = std::move(_flights);
    _flights.clear();
    for (const std::shared_ptr<Flight>& flight : flights) {
        // Stopped before the icons go back, so the routine cannot push an icon that is already in
        // the pool.
        StopRoutine(flight->routine);
        for (Ref<CurrencyUiObject>& coin : flight->coins) {
            if (!coin) continue;
            coin->StopTweener();
            // These icons did not arrive, so their handlers are dropped unraised; the End call
            // below runs the callbacks instead.
            coin->OnCurrencyObjectDestroyed.Clear();
            if (PoolManager::HasInstance()) PoolManager::Instance()->ReturnToPool(Ref<SceneObject>(&coin->sceneObject()));
            coin = {};
        }
        // Does nothing for a flight that had already ended and was still in the list.
        flight->End();
    }
}

void CurrencyCustomFlyAnimationController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("spawnCurrencyRoot", spawnCurrencyRoot);
    v("_collideSound", _collideSound);
    v("_collideTaptic", _collideTaptic);
}

}  // namespace game
