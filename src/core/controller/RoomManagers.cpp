/*
 * Lets hired managers tap the nests of their rooms. ProcessRoomManagerActivation starts one
 * StartRoomManager routine for each managed room that has none running, with _activeRoomManagers
 * as the record of which do. The routine circles through the slots until the room's manager index
 * is no longer valid, then clears its mark so that it can be started again.
 */
#include "core/controller/Game.h"
#include "core/data/Rows.h"
#include "farm/managers/RoomManagerSlotBehaviour.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "progression/missions/TempMissionOverlay.h"
#include "ui/hud/TopContent.h"

namespace henvale {

namespace {

constexpr double TAP_SECONDS = 0.01;
constexpr double MISSION_CHECK_SECONDS = 1;

}  // namespace

void GameController::ProcessRoomManagerActivation() {
    if (!PlayView::IsOnTop() || TempMissionOverlay::isAnyMissionOverlayOpen) return;
    TopContent* top = TopContent::Instance();
    if (!gameState->reachedRoomManager) {
        if (top) top->ShowRoomManagerButton(false);
        return;
    }
    if (top && !PlayView::_upgradesViewVisible && GetCurrentRoom().unlocked) top->ShowRoomManagerButton(true);

    // Gives rooms added since the last call an unset mark and keeps the existing ones.
    _activeRoomManagers.resize(gameState->rooms.size());
    for (int index = 0; index < Count(gameState->rooms); ++index) {
        if (gameState->rooms[index].roomManagerIndex >= 0 && !_activeRoomManagers[index]) {
            StartRoutine(StartRoomManager(index));
        }
    }
}

Routine GameController::StartRoomManager(int managedRoomIndex) {
    Room& room = gameState->rooms[managedRoomIndex];
    if (!room.unlocked) {
        Log::Error("StartRoomManager: room is LOCKED. BUG. Setting manager index to -1");
        room.roomManagerIndex = Room::NO_MANAGER;
        co_return;
    }
    // Leaves before the mark is set, so a later activation tries again once a chicken has moved
    // in.
    if (room.OccupiedSlotCount() == 0) co_return;

    _activeRoomManagers[managedRoomIndex] = true;
    for (int cursor = 0;; cursor = (cursor + 1) % Room::SLOT_COUNT) {
        while (TempMissionOverlay::isAnyMissionOverlayOpen) co_await Seconds(MISSION_CHECK_SECONDS);
        // Looked up on every pass, so a changed or dismissed manager takes effect at the next
        // slot.
        const RoomManagerData* manager = RowAt(itemDatabase->roomManagers, room.roomManagerIndex);
        if (!manager) break;

        if (auto* button = RoomManagerSlotBehaviour::Instance(); button && managedRoomIndex == _roomIndex) {
            button->UpdateRoomManagerSlotStatus(&room);
        }
        const ItemSlot& slot = room.itemSlots[cursor];
        if (const Handle<ItemSlotBehaviour> nest = slot.itemSlotBehaviour; nest && !slot.isEmpty) {
            nest->OnTouchEnter(/*managerTap=*/true, manager->tapPowerFactor);
            co_await Seconds(TAP_SECONDS);
            // The nest may vanish during the wait, so the handle is tested again before the tap is
            // released.
            if (nest) nest->OnTouchExit(/*managerTap=*/true);
        }
        // A frequency of 4 waits 0.25 seconds per slot, empty slots included.
        co_await Seconds(1.0 / manager->tapFrequency);
    }
    _activeRoomManagers[managedRoomIndex] = false;
}

void GameController::ResetManagerRoomsLastTapTime() {
    for (const Room& room : gameState->rooms) {
        if (room.roomManagerIndex < 0) continue;
        for (const ItemSlot& slot : room.itemSlots) {
            if (slot.itemSlotBehaviour) slot.itemSlotBehaviour->ResetLastTapTime();
        }
    }
}

}  // namespace henvale
