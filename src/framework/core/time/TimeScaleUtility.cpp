/*
 * Turns a ticked flag into one time scale change: the flag is cleared before the scale is applied,
 * so each tick acts once.
 */
#include "framework/core/time/TimeScaleUtility.h"

#include "framework/core/time/TimeManager.h"

namespace game {

void TimeScaleUtility::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    visitor("_timeScale", _timeScale);
    visitor("_applyTimeScale", _applyTimeScale);
}

void TimeScaleUtility::Update() {
    if (!_applyTimeScale) return;
    _applyTimeScale = false;
    TimeManager::Instance().SetTimeScale(_timeScale);
}

}  // namespace game
