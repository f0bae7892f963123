/*
 * Sets up install attribution in a fixed order: keys first, then the privacy setting, then the
 * start.
 */
#include "services/startup/InitializeAttribution.h"

#include <stdexcept>

#include "platform/device/BuildSettings.h"
#include "platform/device/Log.h"
#include "platform/services/Analytics.h"

namespace henvale {

void InitializeAttribution::Start() {
    Attribution& attribution = Attribution::Get();
    // If one step throws, the later ones are skipped and the error is logged. Only
    // std::runtime_error and types derived from it are caught.
    try {
        attribution.Initialize(BuildSettings::ATTRIBUTION_KEY, BuildSettings::APP_ID);
        attribution.AnonymizeUser(false);
        attribution.Start();
    } catch (const std::runtime_error& error) {
        Log::Error("InitializeAttribution ERROR. Stacktrace: {}", error.what());
    }
}

}  // namespace henvale
