#pragma once

#include <map>

#include "platform/services/CallQueue.h"
#include "platform/services/EventJournal.h"
#include "platform/services/HouseVideo.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/LocalStore.h"

namespace henvale {

/// The services of one run, owned by the Device. Every interface's `Get` leads here, so this is the one place to
/// change for a build with remote services.
class LocalServices {
public:
    explicit LocalServices(Host& host);

    static LocalServices& Current();

    /// Delivers what has fallen due. In the background that is only notifications.
    void Update(double seconds, bool inBackground);
    AdNetwork& Ads(AdProvider provider);

    CallQueue calls;
    EventJournal journal;
    HouseVideo houseVideo;
    LocalStore store;
    LocalPlayAnalytics playAnalytics;
    LocalAppEvents appEvents;
    LocalEngineEvents engineEvents;
    LocalAttribution attribution;
    LocalNotifications notifications;

private:
    Host& _host;
    std::map<AdProvider, LocalAdNetwork> _adNetworks;
};

}  // namespace henvale
