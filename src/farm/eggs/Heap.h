#pragma once

namespace henvale {

class RigidBody;

/// The shape of the pile. Most eggs pass through each other, so left alone they would lie in one line; instead each
/// is tossed towards a spot of its own on a mound that grows with their number, and lands at that spot's height.
namespace Heap {

/// The world height of the floor's front edge.
inline constexpr float FLOOR_Y = -2.64f;

/// Sends a newly laid egg on its way. `eggsInRoom` counts those that can be seen, itself included.
void TossEgg(RigidBody& egg, int roomIndex, int eggsInRoom);
/// Sends a roast to the foot of the mound.
void TossRoast(RigidBody& roast);
/// Softens a first landing, so that the item bounces and rolls near its spot and not across the room.
void Cushion(RigidBody& item);

}  // namespace Heap

}  // namespace henvale
