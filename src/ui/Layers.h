#pragma once

#include <string>
#include <vector>

namespace henvale {

struct PhysicsLayer;

/// The sorting layers, back to front.
namespace Layers {

inline constexpr const char* BACKGROUND = "Background";
inline constexpr const char* NESTS = "Nests";
inline constexpr const char* FOREGROUND = "Foreground";         ///< Eggs and the farm's particles.
inline constexpr const char* FOREGROUND_TOP = "ForegroundTop";  ///< A mission's own hens.
inline constexpr const char* HUD = "Hud";
inline constexpr const char* VIEWS = "Views";      ///< Dialogs, in tree order.
inline constexpr const char* BARS = "Bars";        ///< The top and bottom bars while a tab's dialog is on top.
inline constexpr const char* OVERLAY = "Overlay";  ///< The tutorial.
inline constexpr const char* OVERLAY_TOP = "OverlayTop";
inline constexpr const char* TOP = "Top";  ///< Flying coins, flashes, the finger trail, the video.

/// For `AppDefinition::sortingLayers`.
std::vector<std::string> All();

}  // namespace Layers

namespace PhysicsLayers {

inline constexpr const char* DEFAULT = "Default";                  ///< Floors and walls, which everything meets.
inline constexpr const char* DOES_NOT_COLLIDE = "DoesNotCollide";  ///< Lands on floors, but passes through other items.

/// "PhysRoom1" for room 0, and so on: its items meet the floors and each other.
const char* OfRoom(int roomIndex);

/// For `AppDefinition::physicsLayers`.
std::vector<PhysicsLayer> All();

}  // namespace PhysicsLayers

}  // namespace henvale
