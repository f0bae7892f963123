#pragma once

#include <vector>

#include "farm/nest/NestSprite.h"
#include "platform/scene/Template.h"

namespace henvale {

class SlotGrid;

/// Nine empty places on the shelves of a room's background. `root` must be centred on the screen.
SlotGrid& BuildSlotGrid(SceneObject& root, int roomIndex);

/// A nest, for `SlotGrid::SpawnAt`.
Template NestTemplate();
/// "Chicken": a hen and her egg, run by an `ItemSpriteBehaviour`.
Template ChickenTemplate();

/// By star level.
std::vector<NestSprite> NestSprites();
Template NestLevelUpParticles();

/// The 1x, 5x, 25x button, in `root`'s rectangle.
void BuildNestUpgradesMultiplierButton(SceneObject& root);

void BuildSelectEggDialog(SceneObject& root);

/// The `TimerController` and the `MutationManager`, which every nest needs.
void AddNestManagers(SceneObject& root);

}  // namespace henvale
