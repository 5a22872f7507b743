/*
 * Formats events and ad revenue as coloured text and writes them to the debug log at once, so
 * nothing is held back for ForceSendAll.
 */
#include "services/analytics/EditorAnalyticsImplementation.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"

namespace game {

void EditorAnalyticsImplementation::SendEvent(const std::string& eventName) {
    engine::Debug::Log("Send event <color=red>" + eventName + "</color>");
}

void EditorAnalyticsImplementation::SendEvent(const std::string& eventName, const AnalyticsParameters& dictionary) {
    std::string entries;
    // Each parameter becomes a line of its own: key "level" with value text "5" gives "level : 5".
    // An empty dictionary leaves just the event line.
    for (const auto& [key, value] : dictionary)
        entries += fmt::format("<color=cyan>{0} : {1}</color>\n", key, value.ToString());
    engine::Debug::Log(fmt::format("Send event <color=red>{0}</color>\n{1}", eventName, entries));
}

void EditorAnalyticsImplementation::SendAdRevenue(const AnalyticsAdRevenueInfo& info) {
    engine::Debug::Log("Send <color=red>AdRevenue</color>\n" + info.ToString());
}

}  // namespace game
