/*
 * Turns the list of settings assets into back ends and forwards each analytics call to those whose
 * type matches. Initialize has to run first, and once: before it the list is empty and calls reach
 * nobody, and another run would append the same back ends again. Sends go through Select, while a
 * flush walks the whole list.
 */
#include "services/analytics/AnalyticsManager.h"

namespace game {

void AnalyticsManager::Initialize() {
    Super::Initialize();
    // All back ends are gathered before the first is initialized, so the list does not grow while
    // the second loop runs over it. An empty entry is logged and skipped, and the others still
    // work.
    for (size_t i = 0; i < _availableAnalytics.size(); ++i) {
        if (!_availableAnalytics[i]) {
            Debug::LogError("AnalyticsManager: entry " + std::to_string(i) + " of _availableAnalytics is empty");
            continue;
        }
        _currentImplementations.push_back(_availableAnalytics[i]->Implementation());
    }
    for (const auto& implementation : _currentImplementations) implementation->Initialize();
}

std::vector<IAnalyticsImplementation*> AnalyticsManager::Select(AnalyticsType types) const {
    std::vector<IAnalyticsImplementation*> selected;
    for (const auto& implementation : _currentImplementations) {
        // With types 3, back ends of type 1 and type 2 are both taken, and one of type 4 is not.
        // The raw pointers stay valid because _currentImplementations owns the objects.
        if (SharesBit(implementation->Type(), types)) selected.push_back(implementation.get());
    }
    return selected;
}

void AnalyticsManager::SendEvent(const std::string& eventName, AnalyticsType types) {
    for (IAnalyticsImplementation* implementation : Select(types)) implementation->SendEvent(eventName);
}

void AnalyticsManager::SendEvent(const std::string& eventName, const AnalyticsParameters& dictionary,
                                 AnalyticsType types) {
    for (IAnalyticsImplementation* implementation : Select(types)) implementation->SendEvent(eventName, dictionary);
}

void AnalyticsManager::SendAdRevenue(const AnalyticsAdRevenueInfo& info, AnalyticsType types) {
    for (IAnalyticsImplementation* implementation : Select(types)) implementation->SendAdRevenue(info);
}

void AnalyticsManager::ForceSendAllEvents() {
    for (const auto& implementation : _currentImplementations) implementation->ForceSendAll();
}

void AnalyticsManager::OnApplicationFocus(bool focus) {
    // A mobile system may end an app in the background without further notice, so events are
    // flushed on leaving; regaining focus needs nothing.
    if (!focus) ForceSendAllEvents();
}

void AnalyticsManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_availableAnalytics", _availableAnalytics);
    v("_editorSettings", _editorSettings);
}

}  // namespace game
