/*
 * Activates the child at the room's index and deactivates its siblings; an index without a child
 * hides them all.
 */
#include "farm/rooms/RoomBackgroundsContainer.h"

namespace henvale {

void RoomBackgroundsContainer::ShowBackground(int roomIndex) {
    for (int index = 0; index < Object().ChildCount(); ++index) Object().Child(index).SetActive(index == roomIndex);
}

}  // namespace henvale
