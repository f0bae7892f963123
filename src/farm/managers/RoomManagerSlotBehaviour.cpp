/*
 * Draws the portrait of a room's manager and raises a marker when the next one can be paid. It
 * runs for the current room when the slot is enabled, and for the room in question after a hire in
 * the dialog. The flag and the room number behind the marker are shared by the class, so they
 * outlast a single slot object.
 */
#include "farm/managers/RoomManagerSlotBehaviour.h"

#include "core/controller/Game.h"
#include "core/data/ItemDatabase.h"
#include "core/data/Rows.h"
#include "core/records/Room.h"
#include "farm/managers/RoomManagerDialog.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void RoomManagerSlotBehaviour::OnEnable() {
    UpdateRoomManagerSlotStatus(&Game::Controller().GetCurrentRoom());
}

void RoomManagerSlotBehaviour::UpdateRoomManagerSlotStatus(const Room* room) {
    if (!room) {
        Log::Error("RoomManagerSlotBehaviour.UpdateRoomManagerSlotStatus: room null");
        return;
    }
    const std::vector<RoomManagerData>& managers = Game::Items().roomManagers;
    const RoomManagerData* hired = RowAt(managers, room->roomManagerIndex);
    managerIcon->sprite = hired ? hired->managerSprite : emptySlotIcon;
    slotEmptyText->SetActive(!hired);

    const int nextIndex = room->roomManagerIndex + 1;
    if (IsValidIndex(managers, nextIndex)) {
        // Returning here leaves a raised marker as it is.
        if (hasNotificationBeenShownInThisSession || !room->unlocked) return;
        if (!Game::Controller().CanAfford(GameEconomy::CalculateRoomManagerPrice(room->roomIndex, nextIndex))) return;
        notificationMarker->SetActive(true);
        notificationRoomIndex = room->roomIndex;
        hasNotificationBeenShownInThisSession = true;
    } else if (room->roomIndex != notificationRoomIndex && notificationMarker->IsActiveSelf()) {
        // Reached when this room has no manager left to hire and the marker was raised for another
        // room. Clearing the flag lets a later room raise it again.
        notificationMarker->SetActive(false);
        hasNotificationBeenShownInThisSession = false;
    }
}

void RoomManagerSlotBehaviour::PlayViewSlotOnClick() {
    RoomManagerDialog::Show();
    notificationMarker->SetActive(false);
}

}  // namespace henvale
