#pragma once

namespace henvale {

class SceneObject;
class SpecialEggBehaviour;

/// Makes `root` the special egg, and leaves it inactive for the play screen to switch on.
SpecialEggBehaviour& BuildSpecialEgg(SceneObject& root);

/// The `RoomSpecialManager`, the four specials and their button, in `root`'s rectangle. `root` must stay active.
void BuildRoomSpecials(SceneObject& root);

/// The `AbilityManager`, which must be created before the controller.
void AddAbilityManager(SceneObject& root);
/// Makes `root` the column in which that manager keeps its buttons.
void BuildAbilityColumn(SceneObject& root);

void BuildRoomManagerButton(SceneObject& root);
void BuildRoomManagerDialog(SceneObject& root);

}  // namespace henvale
