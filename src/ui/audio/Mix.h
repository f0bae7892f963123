#pragma once

namespace henvale {

/// The names in the game's audio mixer.
namespace Mix {

// Groups, for `AudioSource::group`
inline constexpr const char* MUSIC = "Music";
inline constexpr const char* MAIN_MUSIC = "MainMusic";
inline constexpr const char* SFX = "Sfx";
/// The farm's own noises, which some dialogs dampen.
inline constexpr const char* GAME = "Game";

// Exposed volumes
inline constexpr const char* SFX_VOLUME = "sfxVolume";
inline constexpr const char* MUSIC_VOLUME = "musicVolume";

// Snapshots
inline constexpr const char* defaultSnapshot = "Default";
inline constexpr const char* slowdownSnapshot = "Slowdown";

}  // namespace Mix

}  // namespace henvale
