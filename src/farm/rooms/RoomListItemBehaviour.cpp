/*
 * Shows one room's icon with its locked, highlighted and sleeping marks, all set from outside by
 * RoomBrowser. A press goes back to the browser as a position in the row, not as the stored
 * roomIndex.
 */
#include "farm/rooms/RoomListItemBehaviour.h"

#include "farm/rooms/RoomBrowser.h"
#include "farm/rooms/RoomSleepParticleBehaviour.h"
#include "platform/graphics/Image.h"

namespace henvale {

void RoomListItemBehaviour::SetItem(const Room& toRoom) {
    roomIndex = toRoom.roomIndex;
    Object().name = "Room" + std::to_string(roomIndex);
    // A room without an icon leaves the sprite as it was.
    if (toRoom.icon) roomIcon->sprite = toRoom.icon;
    lockedOverlay->SetActive(!toRoom.unlocked);
}

void RoomListItemBehaviour::SetHighlighted(bool state) {
    highlightedOverlay->SetActive(state);
    roomIcon->Object().scale = Vec2::All(state ? highlightedScale : 1);
}

// Counts the active siblings before this one. If this is child 3 and child 1 is inactive, the
// browser gets 2.
void RoomListItemBehaviour::OnPressed() {
    int position = 0;
    for (int sibling = 0; sibling < Object().SiblingIndex(); ++sibling) {
        if (Object().Parent()->Child(sibling).IsActiveSelf()) ++position;
    }
    RoomBrowser::Instance()->OnRoomPressed(position);
}

void RoomListItemBehaviour::UseRoomSleepingParticles(bool use) {
    if (chickenSleepingParticleScript) chickenSleepingParticleScript->SetParticlesActivated(use);
}

}  // namespace henvale
