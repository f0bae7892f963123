/*
 * Keeps the title, the arrows and the row of icons in step with the controller's rooms and its
 * current room index. Enabling the panel rebuilds the row and then applies the open room to it.
 * Presses on icons and arrows all end in OnRoomPressed, which checks the index, stores it and has
 * the play view show the room. Requests to look for sleepers are gathered per room, so that a
 * burst of them ends in a single check.
 */
#include "farm/rooms/RoomBrowser.h"

#include "core/controller/Game.h"
#include "farm/play/PlayView.h"
#include "farm/rooms/RoomListItemBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/graphics/Text.h"
#include "platform/math/Math.h"
#include "progression/tutorial/QuestManager.h"
#include "ui/audio/AudioController.h"

namespace henvale {

namespace {

constexpr float QUIET_SECONDS = 2;

}  // namespace

void RoomBrowser::OnEnable() {
    const PlayView* playView = PlayView::Instance();
    if (!playView) return;
    // The list comes first, because OnRoomOpened puts its highlight on the items that exist at
    // that moment.
    UpdateRoomList();
    if (playView->CurrentRoom()) OnRoomOpened(*playView->CurrentRoom());
}

void RoomBrowser::UpdateRoomList() {
    // An old icon left in the container would count as a sibling in
    // RoomListItemBehaviour::OnPressed and shift the positions it reports.
    for (SceneObject* child : listContainer->Children()) child->DestroyImmediate();
    listItems.clear();
    for (const Room& room : Game::Controller().GetRooms()) {
        auto* item = Instantiate(listItemPrefab, listContainer).Get<RoomListItemBehaviour>();
        item->SetItem(room);
        listItems.emplace_back(item);
    }
}

void RoomBrowser::OnRoomOpened(const Room& openedRoom) {
    currentRoomTitle->SetText(openedRoom.title);
    if (openedRoom.unlocked) roomLabelAnim->SetTrigger("Appear");

    const int shownRoom = Game::Controller().RoomIndex();
    buttonPrev->Object().SetActive(shownRoom > 0);
    buttonNext->Object().SetActive(shownRoom < Count(Game::Controller().GetRooms()) - 1);
    // Only active items take a position, as in RoomListItemBehaviour::OnPressed. With items 0 and
    // 2 active, shown room 1 highlights item 2.
    int position = 0;
    for (RoomListItemBehaviour* item : listItems) {
        if (item->Object().IsActiveSelf()) item->SetHighlighted(position++ == shownRoom);
    }
}

void RoomBrowser::OnRoomPressed(int roomIndex) {
    GameController& game = Game::Controller();
    if (game.UiTabsOnCooldown() || !IsValidIndex(game.GetRooms(), roomIndex)) return;
    // That tutorial would wait for ever for a nest that is no longer shown.
    if (QuestManager::newEggTutorialRunning) return;
    PlaySound(switchRoomSound);
    // The index must be stored before the room is shown, since OnRoomOpened reads RoomIndex() for
    // the arrows and the highlight.
    game.SetRoomIndex(roomIndex);
    if (PlayView* playView = PlayView::Instance()) {
        playView->ShowRoom(game.GetRoom(roomIndex));
    } else {
        Log::Error("RoomBrowser.OnRoomPressed: PlayView.Instance is null");
    }
}

// From the last room this asks for an index past the end, which OnRoomPressed ignores, just as it
// ignores -1 from the first room.
void RoomBrowser::OnNextRoomPressed() {
    OnRoomPressed(Game::Controller().RoomIndex() + 1);
}

void RoomBrowser::OnPrevRoomPressed() {
    OnRoomPressed(Game::Controller().RoomIndex() - 1);
}

void RoomBrowser::RefreshSleepingParticles(int roomIndex) {
    if (!IsValidIndex(_sleepRefreshes, roomIndex)) return;
    SleepRefresh& refresh = _sleepRefreshes[roomIndex];
    // Set before the routine starts, because the routine tests this flag first and would otherwise
    // skip its wait.
    refresh.askedAgain = true;
    if (!refresh.routine.IsRunning()) refresh.routine = StartRoutine(RefreshAfterQuiet(roomIndex));
}

// Each pass clears the flag and waits; a request during the wait sets it again and costs one more
// full wait. Requests at 0 and 1.5 seconds lead to one check at about 4 seconds.
Routine RoomBrowser::RefreshAfterQuiet(int roomIndex) {
    while (std::exchange(_sleepRefreshes[roomIndex].askedAgain, false)) co_await Seconds(QUIET_SECONDS);
    // The list may have been rebuilt during the wait, so the item is looked up only now.
    if (IsValidIndex(listItems, roomIndex)) CheckForSleepingChicken(listItems[roomIndex]);
}

void RoomBrowser::RefreshAllRoomsSleepingParticles() {
    for (RoomListItemBehaviour* item : listItems) CheckForSleepingChicken(item);
}

void RoomBrowser::CheckForSleepingChicken(RoomListItemBehaviour* item) {
    if (!item) {
        Log::Error("Given RoomListItemBehaviour null");
        return;
    }
    const PlayView* playView = PlayView::Instance();
    item->UseRoomSleepingParticles(playView && playView->IsAnyChickenAsleepInGivenRoom(item->roomIndex));
}

}  // namespace henvale
