/*
 * Starts play analytics, then activates the app-events service, directly if it is already up and
 * otherwise through a callback.
 */
#include "services/startup/InitializeAnalytics.h"

#include "platform/device/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Analytics.h"

namespace henvale {

namespace {

// Also serves as the callback of Initialize, so it checks the state again: if initialisation
// didn't succeed, it logs a warning and doesn't activate.
void ActivateAppEvents() {
    if (AppEvents::Get().IsInitialized()) {
        AppEvents::Get().ActivateApp();
    } else {
        Log::Warning("InitializeAnalytics: the app-events service failed to initialise.");
    }
}

}  // namespace

void InitializeAnalytics::Start() {
    Log::Info("InitializeAnalytics: starting.");
    Object().KeepAcrossScenes();
    PlayAnalytics::Get().Initialize();
    if (AppEvents::Get().IsInitialized()) {
        ActivateAppEvents();
    } else {
        AppEvents::Get().Initialize(ActivateAppEvents);
    }
}

}  // namespace henvale
