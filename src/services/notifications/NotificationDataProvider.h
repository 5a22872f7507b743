#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "services/notifications/NotificationData.h"
#include "services/notifications/NotificationInfo.h"

namespace game {

// The authored categories and their records, built once by Initialize.
struct NotificationDataProvider {
    // One record per category, in list order; an empty entry is a content error and is left out.
    void Initialize();
    // The first record of that category id; none: a warning and the empty record.
    NotificationInfo GetNotificationInfo(const std::string& categoryId) const;

    void VisitFields(FieldVisitor& v) { v("localCategories", localCategories); }

    std::vector<Ref<NotificationData>> localCategories;
    std::vector<NotificationInfo> LocalCategoriesInfo;
};

}  // namespace game
