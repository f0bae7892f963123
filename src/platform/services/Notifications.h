#pragma once

#include <optional>
#include <string>

#include "platform/device/DateTime.h"
#include "platform/math/Color.h"

namespace henvale {

struct Notification {
    enum class Icon { STAR, CLOCK };

    int id = 0;
    std::string title;
    std::string text;
    std::string ticker;
    bool sound = false;
    bool vibrate = false;
    bool light = false;
    Icon smallIcon = Icon::STAR;
    Color smallIconColor;
    std::string largeIcon;
};

struct ScheduledNotification : Notification {
    DateTime due;
};

/// Reminders that the device shows at a set time. The schedule outlasts the run.
class Notifications {
public:
    static Notifications& Get();
    virtual ~Notifications() = default;

    /// Replaces an earlier one of the same id.
    virtual void Schedule(const Notification& notification, TimeSpan delay) = 0;
    virtual void Cancel(int id) = 0;
    virtual std::optional<ScheduledNotification> Find(int id) const = 0;
};

}  // namespace henvale
