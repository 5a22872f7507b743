#pragma once

#include <map>
#include <memory>

#include "framework/core/singletons/Singleton.h"
#include "framework/haptics/LoopImpactInfo.h"
#include "framework/haptics/TapticInvokerBase.h"
#include "platform/routines/Routine.h"

namespace game {

// Haptic feedback by kind, behind the stored switch "is_taptic_enabled", and impact loops for continuous weapons:
// at most one loop per kind, repeated on the scaled clock (a loop waits at time scale 0 and runs silently while
// the switch is off).
class TapticManager : public Singleton<TapticManager> {
public:
    static constexpr const char* TapticEnabledKey = "is_taptic_enabled";

    TapticManager();

    void Impact(ImpactFeedback feedback);
    // Stops the kind's loop first.
    void StartImpactLoop(LoopImpactInfo info);
    // One impact now, then again every Delay seconds; a Delay that is not above 0 is logged and plays nothing.
    void ImpactLoop(LoopImpactInfo info);
    void StopImpactLoop(LoopImpactInfo info);

    // Read from the store at every call.
    bool IsTapticEnabled() const;
    void SetIsTapticEnabled(bool enabled);
    bool CanPlayTaptic() const { return _isTapticEnabled && currentInvoker->IsSupported(); }
    void SwitchTapticAvailability();

    // The engine's plain vibration, whatever the switch.
    void Vibrate();

private:
    std::unique_ptr<TapticInvokerBase> currentInvoker;
    std::map<ImpactFeedback, engine::RoutineHandle> _loopImpacts;
    bool _isTapticEnabled = true;
};

}  // namespace game
