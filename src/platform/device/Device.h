#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace henvale {

class Clock;
class DataFolder;
class Host;
class Preferences;

struct DeviceOptions {
    std::string dataFolder;             ///< Empty for the user's own.
    std::optional<std::uint64_t> seed;  ///< Without one, every run is different.
    const Clock* clock = nullptr;       ///< Null for the system's. Must outlive the device.
    Host* host = nullptr;               ///< Null for the system's. Must outlive the device.
    bool flushesToDisk = true;          ///< Off spares tests the wait for the disk.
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

    const Clock& GetClock() const { return clock_; }
    Host& GetHost() const { return host_; }
    DataFolder& GetDataFolder() const { return *dataFolder_; }
    Preferences& GetPreferences() const { return *preferences_; }

private:
    const Clock& clock_;
    Host& host_;
    std::unique_ptr<DataFolder> dataFolder_;
    std::unique_ptr<Preferences> preferences_;
};

}  // namespace henvale
