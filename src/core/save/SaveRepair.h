#pragma once

namespace henvale {

struct GameState;
struct IAPProductDatabase;
struct ItemDatabase;

/// Makes every count, index and level of a freshly read state safe to use unchecked, and links hens and upgrades to
/// their rows. Whatever is sound stays as it is, and each repair logs a warning.
void RepairGameState(GameState& state, const ItemDatabase& items, const IAPProductDatabase& store);

}  // namespace henvale
