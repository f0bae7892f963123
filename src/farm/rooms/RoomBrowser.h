#pragma once

#include <vector>

#include "platform/scene/SingleInstance.h"
#include "platform/scene/Template.h"

namespace henvale {

class Animator;
class Button;
class RoomListItemBehaviour;
class Text;
struct AudioEventData;
struct Room;

/// The shown room's name between two arrows, above a row of all rooms' icons.
class RoomBrowser final : public Component, public SingleInstance<RoomBrowser> {
public:
    /// Null while the player has not reached the browser.
    static RoomBrowser* Instance() { return SingleInstance::Instance(); }

    Handle<Animator> animator;
    Handle<Animator> roomLabelAnim;
    Handle<Text> currentRoomTitle;
    Handle<SceneObject> listContainer;
    Template listItemPrefab;
    Handle<Button> buttonPrev;
    Handle<Button> buttonNext;
    const AudioEventData* switchRoomSound = nullptr;

    /// In room order.
    std::vector<Handle<RoomListItemBehaviour>> listItems;

    void Show();
    void Hide();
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
    void Awake() override { ClaimInstance(); }
    void OnEnable() override;
    Routine RefreshAfterQuiet(int roomIndex);

    int _currentWaitRoutineRoomIndex = -1;
    bool _refreshWaitTimer = false;
    bool _refreshSleepParticlesWaitRoutineRunning = false;
};

}  // namespace henvale
