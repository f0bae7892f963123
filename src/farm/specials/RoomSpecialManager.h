#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace henvale {

class AbstractRoomSpecialBehaviour;
struct Room;

/// Shows the special of the room on screen, and routes the one special button to it.
class RoomSpecialManager final : public Component, public SingleInstance<RoomSpecialManager> {
public:
    static constexpr int FIRST_KITCHEN_INDEX = 1;
    static constexpr int FIRST_LABORATORY_INDEX = 2;
    static constexpr int SECOND_KITCHEN_INDEX = 4;
    static constexpr int SECOND_LABORATORY_INDEX = 5;

    /// What is seen of the specials. Their components live outside it, since they keep running while it is hidden.
    Handle<SceneObject> roomSpecialPanel;
    Handle<AbstractRoomSpecialBehaviour> kitchen;
    Handle<AbstractRoomSpecialBehaviour> laboratory;
    Handle<AbstractRoomSpecialBehaviour> kitchen2;
    Handle<AbstractRoomSpecialBehaviour> laboratory2;

    /// Also starts the cooldown of every special whose room has been unlocked.
    void CheckForRoomSpecial(const Room* room);
    static bool IsSecondOfTheSameRoomType(const Room& roomToCheck);
    void SpecialOnClick();
    void CheckKitchensSpecialBlockedStatus();
    void CheckLaboratorySpecialBlockedStatus();
    void ShowSpecialButtons(bool show);
    void CheckKitchenTutorials();
    void KitchenSetShortSpecialTimer();

private:
    void Awake() override { ClaimInstance(); }

    /// Null for a barn, and for no room.
    AbstractRoomSpecialBehaviour* SpecialOf(const Room* room) const;
    AbstractRoomSpecialBehaviour* SpecialOfShownRoom() const;
    std::array<AbstractRoomSpecialBehaviour*, 4> AllSpecials() const;
};

}  // namespace henvale
