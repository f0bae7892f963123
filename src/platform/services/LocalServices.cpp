/*
 * Builds the local services, wires them to a shared call queue and journal, and drives them from
 * one update. The static `Get` functions of the service interfaces all resolve to the instance
 * that the current device holds.
 */
#include "platform/services/LocalServices.h"

#include "platform/device/Device.h"
#include "platform/device/Log.h"

namespace henvale {

// Members are built in the order of their declaration, so the queue and the journal must stay
// declared above the services that take them.
LocalServices::LocalServices(Host& host)
    : journal(host),
      store(host, calls),
      playAnalytics(journal),
      appEvents(host, calls, journal),
      engineEvents(journal),
      attribution(host, journal),
      notifications(host),
      _host(host) {}

LocalServices& LocalServices::Current() {
    return Device::Current().GetServices();
}

void LocalServices::Update(double seconds, bool inBackground) {
    notifications.Update();
    if (inBackground) {
        journal.Flush();  // The system may end the app at any moment now.
        // The queue's clock stands still in the background, so delayed calls, the video and
        // purchases resume where they were.
        return;
    }
    journal.Update(seconds);
    // A throw skips the rest of this block for one update only; the next update runs all three
    // again.
    try {
        calls.Update(seconds);
        houseVideo.Update(seconds);
        store.Update();
    } catch (const std::exception& error) {
        Log::Error("A service's callback threw: {}", error.what());
    }
}

AdNetwork& LocalServices::Ads(AdProvider provider) {
    const bool loadsUnasked = provider == AdProvider::MAIN || provider == AdProvider::MEDIATION;
    // Built on the first request and found again afterwards. References to map elements stay valid
    // as others are added, so callers may keep them.
    return _adNetworks.try_emplace(provider, _host, calls, houseVideo, loadsUnasked).first->second;
}

AdNetwork& AdNetwork::Get(AdProvider provider) {
    return LocalServices::Current().Ads(provider);
}

Store& Store::Get() {
    return LocalServices::Current().store;
}

PlayAnalytics& PlayAnalytics::Get() {
    return LocalServices::Current().playAnalytics;
}

AppEvents& AppEvents::Get() {
    return LocalServices::Current().appEvents;
}

EngineEvents& EngineEvents::Get() {
    return LocalServices::Current().engineEvents;
}

Attribution& Attribution::Get() {
    return LocalServices::Current().attribution;
}

Notifications& Notifications::Get() {
    return LocalServices::Current().notifications;
}

}  // namespace henvale
