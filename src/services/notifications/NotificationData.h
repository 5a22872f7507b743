/*
 * Holds the authored texts, channel and icon ids of a notification category, and hands them out as
 * a NotificationInfo copy.
 */
#pragma once

#include <string>

#include "framework/Prelude.h"
#include "services/notifications/NotificationInfo.h"

namespace game {

// One notification category, authored as a data asset.
class NotificationData : public DataAsset {
    ENGINE_TYPE(NotificationData, DataAsset)

public:
    NotificationInfo GetInfo() const;

    void VisitFields(FieldVisitor& v) override;

    std::string notificationId;
    std::string title;
    std::string subtitle;
    std::string body;
    // The id that NotificationDataProvider searches by, and so the one callers pass to
    // NotificationManager; notificationId plays no part in the lookup.
    std::string categoryIdentifier;
    std::string data;
    bool showBadge = false;
    std::string channelName;
    std::string channelDescription;
    std::string largeIconId;
    std::string smallIconId;
};

}  // namespace game
