/*
 * Builds the back ends for one run and publishes them through a single file-wide pointer. The
 * pointer is set before the log, the random seed and the services are set up, and cleared only
 * after the journal is flushed, so code reached from those steps can use Current(). Audio is left
 * until it is asked for.
 */
#include "platform/device/Device.h"

#include <random>
#include <stdexcept>

#include "platform/device/Clock.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Host.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/Random.h"
#include "platform/services/LocalServices.h"

namespace henvale {
namespace {

Device* current = nullptr;

}  // namespace

Device::Device(const DeviceOptions& options)
    : _clock(options.clock ? *options.clock : Clock::System()),
      _host(options.host ? *options.host : Host::System()),
      _audioMode(options.audio),
      _dataFolder(std::make_unique<DataFolder>(options.dataFolder, options.flushesToDisk)),
      _preferences(std::make_unique<Preferences>()) {
    if (current) throw std::logic_error("there is a Device already");
    current = this;
    LogOnce::ResetAll();
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    _services = std::make_unique<LocalServices>(_host);
}

Device::~Device() {
    _services->journal.Flush();
    // Members are destroyed after this, so their destructors find no current device.
    current = nullptr;
}

void Device::Update(double realSeconds, bool inBackground) {
    _services->Update(realSeconds, inBackground);
}

AudioOutput& Device::GetAudio() {
    if (!_audio) _audio = AudioOutput::Open(_audioMode);
    return *_audio;
}

bool Device::Exists() {
    return current != nullptr;
}

Device& Device::Current() {
    if (!current) throw std::logic_error("there is no Device; a test needs a SimulatedDevice or a Driver");
    return *current;
}

}  // namespace henvale
