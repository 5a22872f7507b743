#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsSettingsBase.h"
#include "support/Calls.h"

namespace game {

// A back end that writes each call it receives to test::Calls(), as "<name>.<call>". One of them can send an event
// from inside its own SendEvent, as a back end that reports its own sends would.
class RecordingAnalyticsImplementation final : public IAnalyticsImplementation {
public:
    RecordingAnalyticsImplementation(std::string name, AnalyticsType type, bool reenters)
        : name_(std::move(name)), type_(type), reenters_(reenters) {}

    AnalyticsType Type() const override { return type_; }
    void Initialize() override { Record("Initialize"); }
    void SendEvent(const std::string& eventName) override {
        Record("SendEvent(" + eventName + ")");
        if (reenters_ && eventName == "outer") AnalyticsManager::Instance()->SendEvent("inner", type_);
    }
    void SendEvent(const std::string& eventName, const AnalyticsParameters& dictionary) override {
        std::string keys;
        for (const auto& [key, value] : dictionary) keys += (keys.empty() ? "" : ",") + key + "=" + value.ToString();
        Record("SendEvent(" + eventName + ", {" + keys + "})");
    }
    void ForceSendAll() override { Record("ForceSendAll"); }
    void SendAdRevenue(const AnalyticsAdRevenueInfo& info) override {
        Record("SendAdRevenue(" + info.Placement + ")");
        Revenues().push_back(info);
    }

    // Every revenue record any recording back end received; tests clear it.
    static std::vector<AnalyticsAdRevenueInfo>& Revenues() {
        static std::vector<AnalyticsAdRevenueInfo> revenues;
        return revenues;
    }

private:
    void Record(const std::string& call) const { test::Calls().push_back(name_ + "." + call); }

    std::string name_;
    AnalyticsType type_;
    bool reenters_;
};

class RecordingAnalyticsSettings : public AnalyticsSettingsBase {
    ENGINE_TYPE(RecordingAnalyticsSettings, AnalyticsSettingsBase)

public:
    AnalyticsType type = AnalyticsType::None;
    bool reenters = false;

protected:
    std::shared_ptr<IAnalyticsImplementation> NewImplementation() const override {
        return std::make_shared<RecordingAnalyticsImplementation>(name(), type, reenters);
    }
};

// A recording back end of that name and type, as a data asset.
inline Ref<AnalyticsSettingsBase> RecordingAnalytics(const std::string& name, AnalyticsType type,
                                                     bool reenters = false) {
    Ref<RecordingAnalyticsSettings> settings = DataAsset::Create<RecordingAnalyticsSettings>();
    settings->SetName(name);
    settings->type = type;
    settings->reenters = reenters;
    return settings;
}

}  // namespace game
