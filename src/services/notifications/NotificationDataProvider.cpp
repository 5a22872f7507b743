/*
 * Turns the authored assets into records and finds them by category id with a linear search.
 * Before Initialize there are no records, so every lookup warns.
 */
#include "services/notifications/NotificationDataProvider.h"

#include <algorithm>

namespace game {

void NotificationDataProvider::Initialize() {
    // Cleared first, so a second call rebuilds the records instead of doubling them.
    LocalCategoriesInfo.clear();
    for (size_t i = 0; i < localCategories.size(); ++i) {
        if (const NotificationData* category = localCategories[i].Get()) {
            // Skipped entries shift the later ones: with entry 1 of three empty, entry 2 becomes
            // record 1. Records are therefore found by id, not by index.
            LocalCategoriesInfo.push_back(category->GetInfo());
        } else {
            Debug::LogError("NotificationDataProvider: localCategories[" + std::to_string(i) + "] is empty; left out");
        }
    }
}

NotificationInfo NotificationDataProvider::GetNotificationInfo(const std::string& categoryId) const {
    const auto found =
        std::find_if(LocalCategoriesInfo.begin(), LocalCategoriesInfo.end(),
                     [&](const NotificationInfo& info) { return info.CategoryIdentifier == categoryId; });
    if (found != LocalCategoriesInfo.end()) return *found;
    Debug::LogWarning("Trying to find category: " + categoryId + " that doesn't exist in config");
    return NotificationInfo{};
}

}  // namespace game
