#pragma once

namespace henvale {

struct DeveloperSettings {
    /// Makes the game believe that the device is offline.
    bool OFFLINEMODE = false;
};

}  // namespace henvale
