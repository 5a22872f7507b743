#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/singletons/SingletonComponent.h"
#include "services/analytics/AnalyticsSettingsBase.h"

namespace game {

// Fans every analytics call of the game out to the back ends of _availableAnalytics, in list order. Flushes every
// back end when the application loses focus.
class AnalyticsManager : public SingletonComponent<AnalyticsManager> {
    ENGINE_TYPE(AnalyticsManager, SingletonComponent<AnalyticsManager>)

public:
    void Initialize() override;

    // To the back ends whose type shares a bit with `types`. Without a dictionary the name is reported alone.
    void SendEvent(const std::string& eventName, AnalyticsType types);
    void SendEvent(const std::string& eventName, const AnalyticsParameters& dictionary, AnalyticsType types);
    void SendAdRevenue(const AnalyticsAdRevenueInfo& info, AnalyticsType types);
    // Every back end, whatever its type.
    void ForceSendAllEvents();

    bool ShouldIncludeEditor() const { return static_cast<bool>(_editorSettings); }

    void VisitFields(FieldVisitor& v) override;

    std::vector<Ref<AnalyticsSettingsBase>> _availableAnalytics;
    Ref<AnalyticsSettingsBase> _editorSettings;

protected:
    void OnApplicationFocus(bool focus) override;

private:
    // A list of its own for every dispatch, so a back end that sends an event from inside a call cannot disturb
    // the dispatch under way.
    std::vector<IAnalyticsImplementation*> Select(AnalyticsType types) const;

    std::vector<std::shared_ptr<IAnalyticsImplementation>> _currentImplementations;
};

}  // namespace game
