#pragma once

#include <string_view>

namespace henvale::LeftMenu {

/// Seconds between two looks at `MayShowParticles`.
inline constexpr float PARTICLE_CHECK_INTERVAL = 0.2f;

/// Whether the player is looking at the farm, with nothing over it and the left column in view.
bool MayShowParticles();
/// True, with a warning in the name of `handler`, for a press that comes too soon after a tap on the farm.
bool IgnoresPress(std::string_view handler);
/// Clears the shop button's marker and opens the shop on its deals.
void OpenDeals();

}  // namespace henvale::LeftMenu
