/*
 * Points the options at its own clock and host, with seed 1 if none is given, and builds the
 * Device from them.
 */
#include "platform/device/SimulatedDevice.h"

#include <utility>

namespace henvale {

SimulatedDevice::SimulatedDevice(DeviceOptions options, DateTime start) : clock(start), _options(std::move(options)) {
    if (_options.dataFolder.empty()) _options.dataFolder = _folder.emplace().Path();
    _options.seed = _options.seed.value_or(1);
    _options.clock = &clock;
    _options.host = &host;
    _options.flushesToDisk = false;
    _device.emplace(_options);
}

void SimulatedDevice::Relaunch() {
    ++*_options.seed;
    // The old Device is destroyed before the next one is built.
    _device.emplace(_options);
}

}  // namespace henvale
