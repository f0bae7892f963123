#pragma once

#include <array>
#include <vector>

#include "core/records/Room.h"
#include "platform/scene/SingleInstance.h"
#include "platform/scene/Template.h"
#include "ui/hud/SlidingPanel.h"

namespace henvale {

class Animator;
class Button;
class RoomListItemBehaviour;
class Text;
struct AudioEventData;

/// The shown room's name between two arrows, above a row of all rooms' icons. There is no instance until the player has
/// reached it.
class RoomBrowser final : public SlidingPanel, public SingleInstance<RoomBrowser> {
public:
    Handle<Animator> roomLabelAnim;
    Handle<Text> currentRoomTitle;
    Handle<SceneObject> listContainer;
    Template listItemPrefab;
    Handle<Button> buttonPrev;
    Handle<Button> buttonNext;
    const AudioEventData* switchRoomSound = nullptr;

    /// In room order.
    std::vector<Handle<RoomListItemBehaviour>> listItems;

    void UpdateRoomList();
    void OnRoomUnlocked() { UpdateRoomList(); }
    void OnRoomOpened(const Room& openedRoom);

    void OnRoomPressed(int roomIndex);
    void OnNextRoomPressed();
    void OnPrevRoomPressed();

    /// Looks for sleepers in that room once it has been quiet for two seconds.
    void RefreshSleepingParticles(int roomIndex);
    void RefreshAllRoomsSleepingParticles();
    static void CheckForSleepingChicken(RoomListItemBehaviour* item);

private:
    struct SleepRefresh {
        RoutineId routine;
        bool askedAgain = false;
    };

    void Awake() override { ClaimInstance(); }
    void OnEnable() override;
    Routine RefreshAfterQuiet(int roomIndex);

    /// By room index.
    std::array<SleepRefresh, Room::ROOM_COUNT> _sleepRefreshes;
};

}  // namespace henvale
