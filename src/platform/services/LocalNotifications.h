#pragma once

#include <vector>

#include "platform/services/Notifications.h"

namespace henvale {

class Host;

/// Keeps the schedule in the data folder. What falls due while the app runs goes to the host's notifier; what fell
/// due while it was closed is dropped, since the player is back by then.
class LocalNotifications final : public Notifications {
public:
    explicit LocalNotifications(Host& host);

    void Schedule(const Notification& notification, TimeSpan delay) override;
    void Cancel(int id) override;
    std::optional<ScheduledNotification> Find(int id) const override;

    void Update();

private:
    bool Remove(int id);
    void Store() const;

    Host& _host;
    std::vector<ScheduledNotification> _schedule;
};

}  // namespace henvale
