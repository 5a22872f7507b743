#include "framework/haptics/TapticManager.h"

#include <fmt/format.h>

#include "framework/core/delays/DelayManager.h"
#include "framework/haptics/AndroidTapticInvoker.h"
#include "platform/os/Vibrator.h"
#include "platform/storage/SaveFiles.h"

namespace game {

TapticManager::TapticManager()
    : currentInvoker(std::make_unique<AndroidTapticInvoker>()), _isTapticEnabled(IsTapticEnabled()) {}

void TapticManager::Impact(ImpactFeedback feedback) {
    if (CanPlayTaptic()) currentInvoker->Impact(feedback);
}

void TapticManager::StartImpactLoop(LoopImpactInfo info) {
    StopImpactLoop(info);
    ImpactLoop(info);
}

void TapticManager::ImpactLoop(LoopImpactInfo info) {
    // Every frame would be a vibration storm.
    if (!(info.Delay > 0)) {
        Debug::LogError(fmt::format("TapticManager: impact loop of kind {} has Delay {}, not above 0; no loop",
                                    static_cast<int>(info.ImpactFeedback), info.Delay));
        return;
    }
    Impact(info.ImpactFeedback);
    _loopImpacts[info.ImpactFeedback] =
        DelayManager::Instance()->ExecuteInTime(info.Delay, [info] { TapticManager::Instance().ImpactLoop(info); });
}

void TapticManager::StopImpactLoop(LoopImpactInfo info) {
    auto it = _loopImpacts.find(info.ImpactFeedback);
    if (it == _loopImpacts.end()) return;
    DelayManager::Instance()->StopExecuter(it->second);
    _loopImpacts.erase(it);
}

bool TapticManager::IsTapticEnabled() const { return engine::SaveFiles::Load(TapticEnabledKey, true); }

void TapticManager::SetIsTapticEnabled(bool enabled) { engine::SaveFiles::Save(TapticEnabledKey, enabled); }

void TapticManager::SwitchTapticAvailability() {
    SetIsTapticEnabled(!_isTapticEnabled);
    _isTapticEnabled = IsTapticEnabled();
}

void TapticManager::Vibrate() { engine::Vibrator::HandheldVibrate(); }

}  // namespace game
