#pragma once

#include <string>

namespace game {

// One notification category as the registrar takes it. The empty record (every text empty, no badge) stands for a
// category the config does not hold.
struct NotificationInfo {
    std::string NotificationId;
    std::string Title;
    std::string Subtitle;
    std::string Body;
    std::string CategoryIdentifier;
    std::string Data;
    bool ShowBadge = false;
    std::string ChannelName;
    std::string ChannelDescription;
    std::string LargeIconId;
    std::string SmallIconId;

    friend bool operator==(const NotificationInfo&, const NotificationInfo&) = default;
};

}  // namespace game
