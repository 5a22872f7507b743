/*
 * Holds the non-template part of RemoteUtils, the warning logged before the default value is used.
 */
#include "framework/core/network/RemoteUtils.h"

namespace game {

void RemoteUtils::ReportUnreadable(const std::string& uri, const std::string& problem) {
    Debug::LogWarning("RemoteUtils: the text of " + uri + " does not read as its setting (" + problem +
                      "); the default value is used");
}

}  // namespace game
