#pragma once
// A local notification and the channel it is shown on.
#include <chrono>
#include <optional>
#include <string>

namespace skyrun {

enum class NotificationImportance { Low = 0, Default = 1, High = 2 };

struct NotificationChannel {
    std::string id;
    std::string name;
    NotificationImportance importance = NotificationImportance::Default;
    std::string description;
};

struct Notification {
    int id = 0;  // a new notification replaces the pending one with the same id
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string channelId;
    // The instant it fires; callers build it from the device's local clock.
    std::chrono::system_clock::time_point fireTime;
    // When set, it fires again every interval after the first time.
    std::optional<std::chrono::seconds> repeatInterval;
};

}  // namespace skyrun
