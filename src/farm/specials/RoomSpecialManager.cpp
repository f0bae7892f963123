/*
 * Links the shown room to its special, if it has one. CheckForRoomSpecial is given a room, shows
 * the panel, tells each of the four specials whether it is the room's own, and then gives the
 * shared button that special's state. Clicks and the short timer look up the special of the shown
 * room at the moment they come. The blocked checks go to both kitchens or both laboratories,
 * whichever room is shown.
 */
#include "farm/specials/RoomSpecialManager.h"

#include "core/controller/GameController.h"
#include "core/records/Room.h"
#include "farm/play/PlayView.h"
#include "farm/specials/AbstractRoomSpecialBehaviour.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void RoomSpecialManager::CheckForRoomSpecial(const Room* room) {
    if (!room) {
        Log::Error("RoomSpecialManager.CheckForRoomSpecial: given room is null");
        return;
    }
    // Null for a locked room and for one without a special, which hides the panel and all
    // specials.
    AbstractRoomSpecialBehaviour* own = room->unlocked ? SpecialOf(room) : nullptr;
    // The upgrade view hides the button and not the panel, so that the special is there when the view is left.
    roomSpecialPanel->SetActive(own != nullptr);
    // The others are called too, because EnableSpecial(false) not only hides a special but also
    // starts a cooldown that is due in its unlocked room.
    for (AbstractRoomSpecialBehaviour* special : AllSpecials()) special->EnableSpecial(special == own);
    // A special that became ready while its room was hidden did not touch the button, so its state
    // is applied now.
    if (own) own->CheckReadyStatus();
    if (own == kitchen) CheckKitchenTutorials();
}

// Type and index must both match, so a kitchen at the second laboratory's index does not count as
// second.
bool RoomSpecialManager::IsSecondOfTheSameRoomType(const Room& roomToCheck) {
    return (roomToCheck.roomType == Room::RoomType::KITCHEN && roomToCheck.roomIndex == SECOND_KITCHEN_INDEX) ||
           (roomToCheck.roomType == Room::RoomType::LABORATORY && roomToCheck.roomIndex == SECOND_LABORATORY_INDEX);
}

AbstractRoomSpecialBehaviour* RoomSpecialManager::SpecialOf(const Room* room) const {
    if (!room) return nullptr;
    const bool second = IsSecondOfTheSameRoomType(*room);
    if (room->isKitchen) return second ? kitchen2 : kitchen;
    if (room->isLaboratory && GameController::LABORATORY_ALLOWED) return second ? laboratory2 : laboratory;
    return nullptr;
}

AbstractRoomSpecialBehaviour* RoomSpecialManager::SpecialOfShownRoom() const {
    const PlayView* playView = PlayView::Instance();
    // Without a play view there is no special, and SpecialOnClick does nothing.
    return playView ? SpecialOf(playView->CurrentRoom()) : nullptr;
}

std::array<AbstractRoomSpecialBehaviour*, 4> RoomSpecialManager::AllSpecials() const {
    return {kitchen, laboratory, kitchen2, laboratory2};
}

void RoomSpecialManager::SpecialOnClick() {
    if (AbstractRoomSpecialBehaviour* special = SpecialOfShownRoom()) special->SpecialOnClick();
}

void RoomSpecialManager::CheckKitchensSpecialBlockedStatus() {
    kitchen->CheckSpecialBlockedStatus();
    kitchen2->CheckSpecialBlockedStatus();
}

void RoomSpecialManager::CheckLaboratorySpecialBlockedStatus() {
    laboratory->CheckSpecialBlockedStatus();
    laboratory2->CheckSpecialBlockedStatus();
}

void RoomSpecialManager::ShowSpecialButtons(bool show) {
    for (AbstractRoomSpecialBehaviour* special : AllSpecials()) special->ShowSpecialButton(show);
}

void RoomSpecialManager::CheckKitchenTutorials() {
    if (!PlayView::IsOnTop() || !PlayView::Instance()->AreWeCurrentlyInKitchen(FIRST_KITCHEN_INDEX)) return;
    // At most one of these two goes ahead: the first needs blockSpecialActivation set, the second
    // needs it clear.
    kitchen->SpecialBlockedTutorial();
    kitchen->SpecialReadyTutorial();
}

void RoomSpecialManager::KitchenSetShortSpecialTimer() {
    AbstractRoomSpecialBehaviour* special = SpecialOfShownRoom();
    // The flag is read at a cooldown tick. Set on a ready special, it waits for the next cooldown.
    if (special == kitchen || special == kitchen2) special->setShortSpecialTimer = true;
}

}  // namespace henvale
