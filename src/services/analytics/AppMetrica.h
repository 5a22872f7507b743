#pragma once

#include <cstdint>
#include <string>

#include "framework/core/singletons/SingletonComponent.h"
#include "platform/sdk/AnalyticsReporter.h"

namespace game {

// Starts and drives the analytics SDK: activation once per run, the session following the application's pause
// state, and the engine's exceptions reported as errors while this component is enabled.
class AppMetrica : public SingletonComponent<AppMetrica> {
    ENGINE_TYPE(AppMetrica, SingletonComponent<AppMetrica>)

public:
    // The SDK's reporter, made once per run: the device's reporter on Android, the do-nothing one elsewhere.
    static engine::AnalyticsReporter& AppMetricaInstance();

    // Only the first call of the run activates the SDK; its session resumes one frame later.
    void InitializeSdk();

    void VisitFields(FieldVisitor& v) override;

    // The SDK's API key: a setting of the content, never logged.
    std::string ApiKey;
    bool ExceptionsReporting = true;
    unsigned int SessionTimeoutSec = 10;
    bool LocationTracking = false;
    bool Logs = false;
    bool HandleFirstActivationAsUpdate = false;
    bool StatisticsSending = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool pause) override;

private:
    bool _actualPauseStatus = false;
};

}  // namespace game
