#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/time/MulticallInfo.h"
#include "framework/haptics/ImpactFeedback.h"
#include "meta/currencies/animations/CurrencyAnimationControllerBase.h"
#include "meta/currencies/animations/CurrencyCustomFlyAnimationSettings.h"
#include "platform/routines/Routine.h"

namespace game {

// Flies pooled icons (the settings' CurrencyTemplate) under spawnCurrencyRoot to the target, in real time. The
// first icon's arrival runs the first-hit callback, the last one's the end callback; arrivals within the throttle's
// lock play the collide sound and haptic once.
class CurrencyCustomFlyAnimationController : public CurrencyAnimationControllerBase {
    ENGINE_TYPE(CurrencyCustomFlyAnimationController, CurrencyAnimationControllerBase)

public:
    Ref<Transform> spawnCurrencyRoot;
    MulticallInfo collideIteractionMulticallInfo = MulticallInfo::CoinsFinishFlyIteraction;
    std::string _collideSound;
    ImpactFeedback _collideTaptic = ImpactFeedback::Light;

    void Play(const CurrencyAnimationSpawnInfo& info, const Ref<CurrencyAnimationSettingsBase>& settings,
              Callback animationCallback, Callback firstCollideCallback) override;

    void VisitFields(FieldVisitor& v) override;

protected:
    // A flight cut short (the HUD hides the panel, the controller goes) still calls back and lifts its block.
    void OnDisable() override;

private:
    struct Flight;

    engine::Routine Fly(std::shared_ptr<Flight> flight, Ref<CurrencyCustomFlyAnimationSettings> settings, int count);
    void Spawn(const std::shared_ptr<Flight>& flight, size_t index, const CurrencyCustomFlyAnimationSettings& settings, bool isLast);
    void Push(CurrencyUiObject& coin, const Ref<CurrencyCustomFlyAnimationSettings>& settings);
    void CoinArrived(const Ref<CurrencyUiObject>& coin, const Ref<CurrencyCustomFlyAnimationSettings>& settings);

    std::vector<std::shared_ptr<Flight>> _flights;
};

}  // namespace game
