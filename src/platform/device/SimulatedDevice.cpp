#include "platform/device/SimulatedDevice.h"

#include <utility>

namespace henvale {

SimulatedDevice::SimulatedDevice(DeviceOptions options) : options_(std::move(options)) {
    if (options_.dataFolder.empty()) options_.dataFolder = folder_.emplace().Path();
    options_.seed = options_.seed.value_or(1);
    options_.clock = &clock;
    options_.host = &host;
    options_.flushesToDisk = false;
    device_.emplace(options_);
}

void SimulatedDevice::Relaunch() {
    ++*options_.seed;
    device_.emplace(options_);
}

}  // namespace henvale
