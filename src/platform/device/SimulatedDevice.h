#pragma once

#include <optional>

#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/Host.h"
#include "platform/device/LogRecorder.h"

namespace henvale {

/// A phone for tests and tools: a running Device with a clock that stands still, a recorded log and, unless the
/// options name one, a temporary data folder. Those outlast the Device, so the app can be stopped and launched again.
class SimulatedDevice {
public:
    LogRecorder log;
    SimulatedClock clock;
    SimulatedHost host;

    explicit SimulatedDevice(DeviceOptions options = {}, DateTime start = SimulatedClock::DefaultStart());

    void Stop() { _device.reset(); }
    /// Starts a new run, with the next seed.
    void Relaunch();

    const std::string& DataPath() const { return _options.dataFolder; }

private:
    std::optional<TemporaryFolder> _folder;
    DeviceOptions _options;
    std::optional<Device> _device;
};

}  // namespace henvale
