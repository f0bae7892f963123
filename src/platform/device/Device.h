#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace henvale {

class Clock;
class DataFolder;
class Host;
class LocalServices;
class Preferences;

struct DeviceOptions {
    std::string dataFolder;             ///< Empty for the user's own.
    std::optional<std::uint64_t> seed;  ///< Without one, every run is different.
    const Clock* clock = nullptr;       ///< Null for the system's. Must outlive the device.
    Host* host = nullptr;               ///< Null for the system's. Must outlive the device.
    AudioMode audio = AudioMode::SILENT;
    bool flushesToDisk = true;  ///< Off spares tests the wait for the disk.
};

/// Owns the back ends behind the platform's static calls, for one run of the app. There is one at a time; it is made
/// before the Engine and outlives it. Tests get theirs from SimulatedDevice.
class Device {
public:
    /// Throws StartupError if the data folder cannot be used.
    explicit Device(const DeviceOptions& options);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    static bool Exists();
    /// Throws std::logic_error if there is none.
    static Device& Current();

    /// Lets the services deliver what has fallen due. The Engine calls this every frame.
    void Update(double realSeconds, bool inBackground = false);

    const Clock& GetClock() const { return _clock; }
    Host& GetHost() const { return _host; }
    DataFolder& GetDataFolder() const { return *_dataFolder; }
    Preferences& GetPreferences() const { return *_preferences; }
    LocalServices& GetServices() const { return *_services; }
    /// Opens the output when it is first asked for.
    AudioOutput& GetAudio();

private:
    const Clock& _clock;
    Host& _host;
    AudioMode _audioMode;
    std::unique_ptr<DataFolder> _dataFolder;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<LocalServices> _services;
    std::unique_ptr<AudioOutput> _audio;
};

}  // namespace henvale
