/*
 * Turns the TimeManager's two scale events into SwitchActivity calls, which derived classes
 * override. Both events come from the immediate path before the new scale is applied, so a handler
 * that reads the scale still sees the old one.
 */
#include "framework/core/time/TimeScaleHandler.h"

#include "framework/core/time/TimeManager.h"

namespace game {

void TimeScaleHandler::OnEnable() {
    TimeManager& manager = TimeManager::Instance();
    manager.OnDefaultTimeScaleSet.Add(this, &TimeScaleHandler::DefaultTimeScaleSet);
    manager.OnZeroTimeScaleSet.Add(this, &TimeScaleHandler::ZeroTimeScaleSet);
}

void TimeScaleHandler::OnDisable() {
    // Reading Instance() here would make a manager just to leave it.
    if (!TimeManager::HasInstance()) return;
    TimeManager& manager = TimeManager::Instance();
    manager.OnDefaultTimeScaleSet.Remove(this, &TimeScaleHandler::DefaultTimeScaleSet);
    manager.OnZeroTimeScaleSet.Remove(this, &TimeScaleHandler::ZeroTimeScaleSet);
}

void TimeScaleHandler::DefaultTimeScaleSet() {
    // Ignores a default scale with no zero before it, such as 0.05 back to 1.
    if (!_wasZero) return;
    _wasZero = false;
    SwitchActivity(true);
}

void TimeScaleHandler::ZeroTimeScaleSet() {
    _wasZero = true;
    SwitchActivity(false);
}

void TimeScaleHandler::SwitchActivity(bool) {}

}  // namespace game
