#include "framework/core/statistics/SessionManager.h"

#include <cmath>
#include <string>

#include "platform/storage/SaveFiles.h"

namespace game {

namespace {
constexpr const char* kIngameTimeSeconds = "IngameTimeSeconds";
}

float SessionManager::SessionTime() const {
    return Time::realtimeSinceStartup();
}

float SessionManager::IngameTimeSeconds() {
    RememberIngameTime();
    return SavedIngameTime();
}

float SessionManager::IngameTimeMinutes() {
    return IngameTimeSeconds() / 60.0f;
}

void SessionManager::OnApplicationPause(bool paused) {
    if (paused) {
        RememberIngameTime();
        _isPaused = true;
    } else if (_isPaused) {
        // The time in the background is not play time: measure again from now. A resume with no pause before it (the
        // engine sends one at launch) changes nothing, so the time not yet recorded still counts.
        _isPaused = false;
        _lastWroteTime = Time::realtimeSinceStartupAsDouble();
    }
}

void SessionManager::RememberIngameTime() {
    const double now = Time::realtimeSinceStartupAsDouble();
    if (!_isPaused) {
        const double total = static_cast<double>(SavedIngameTime()) + (now - _lastWroteTime);
        engine::SaveFiles::Save(kIngameTimeSeconds, static_cast<float>(total));
    }
    _lastWroteTime = now;
}

float SessionManager::SavedIngameTime() {
    const float saved = engine::SaveFiles::Load(kIngameTimeSeconds, 0.0f);
    if (std::isfinite(saved) && saved >= 0) return saved;
    Debug::LogWarning("SessionManager: saved IngameTimeSeconds " + std::to_string(saved) +
                      " is not a play time; counted as 0");
    return 0;
}

}  // namespace game
