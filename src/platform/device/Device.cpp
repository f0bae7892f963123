#include "platform/device/Device.h"

#include <random>
#include <stdexcept>

#include "platform/device/Clock.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Host.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/Random.h"

namespace henvale {
namespace {

Device* current = nullptr;

}  // namespace

Device::Device(const DeviceOptions& options)
    : clock_(options.clock ? *options.clock : Clock::System()),
      host_(options.host ? *options.host : Host::System()),
      dataFolder_(std::make_unique<DataFolder>(options.dataFolder, options.flushesToDisk)),
      preferences_(std::make_unique<Preferences>()) {
    if (current) throw std::logic_error("there is a Device already");
    current = this;
    LogOnce::ResetAll();
    Random::Seed(options.seed ? *options.seed : std::random_device()());
}

Device::~Device() {
    current = nullptr;
}

bool Device::Exists() {
    return current != nullptr;
}

Device& Device::Current() {
    if (!current) throw std::logic_error("there is no Device; a test needs a SimulatedDevice or a Driver");
    return *current;
}

}  // namespace henvale
