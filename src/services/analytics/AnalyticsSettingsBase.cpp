/*
 * Makes the back end at the first request and returns that same one afterwards.
 */
#include "services/analytics/AnalyticsSettingsBase.h"

namespace game {

const std::shared_ptr<IAnalyticsImplementation>& AnalyticsSettingsBase::Implementation() {
    if (!_implementation) _implementation = NewImplementation();
    return _implementation;
}

}  // namespace game
