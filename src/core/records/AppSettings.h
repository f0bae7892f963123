#pragma once

namespace henvale {

/// The player's settings. They are stored apart from the saved game, by `ConfigManager`.
struct AppSettings {
    static constexpr int DEFAULT_FRAME_RATE = 60;
    static constexpr int HIGHER_FRAME_RATE = 60;
    static constexpr int LOWER_FRAME_RATE = 30;

    bool isMusicOn = true;
    bool isSoundsOn = true;
    int targetFrameRate = DEFAULT_FRAME_RATE;

    bool IsHigherFPSModeEnabled() const { return targetFrameRate != LOWER_FRAME_RATE; }
};

}  // namespace henvale
