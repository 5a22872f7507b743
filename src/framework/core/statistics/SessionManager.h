#pragma once

#include "framework/core/singletons/SingletonComponent.h"

namespace game {

// The run's real time and the player's accumulated play time (key "IngameTimeSeconds" of the default save file).
// Only foreground time counts: the measurement stops when the application pauses and restarts when it resumes.
class SessionManager : public SingletonComponent<SessionManager> {
    ENGINE_TYPE(SessionManager, SingletonComponent<SessionManager>)

public:
    // Real seconds since start-up.
    float SessionTime() const;
    // Both record first, then read the saved total.
    float IngameTimeSeconds();
    float IngameTimeMinutes();
    bool IsQuiting() const { return _isQuiting; }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { _isQuiting = true; }

private:
    // Adds the time since the last record to the saved total. Nothing is added while the application is paused.
    void RememberIngameTime();
    // The saved total; a value that no play time can be (negative, NaN, infinite: an edited file) counts as 0.
    static float SavedIngameTime();

    // Real time at the last record. Double, so a long run does not lose the fractions of its frames.
    double _lastWroteTime = 0;
    bool _isPaused = false;
    bool _isQuiting = false;
};

}  // namespace game
