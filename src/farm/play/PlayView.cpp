/*
 * Runs the play screen: builds the nests from the saved rooms, shows and hides the screen, and
 * keeps its panels and numbers up to date. `Start` makes the nests before it shows a room, then
 * starts two endless routines, one that counts hens and one that looks after the special egg, the
 * taps and the price displays. Taps arrive through `RegisterItemTap` and are judged later by the
 * second routine, which hides the menus during fast tapping. Most questions about nests go to the
 * grid of the shown room, the others to the grid of a given room.
 */
#include "farm/play/PlayView.h"

#include <algorithm>

#include "core/controller/Game.h"
#include "core/records/Saturate.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/nest/SlotGrid.h"
#include "farm/rooms/RoomBrowser.h"
#include "farm/specials/RoomSpecialManager.h"
#include "farm/specials/SpecialEggBehaviour.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"
#include "progression/missions/TempMissionOverlay.h"
#include "progression/tasks/TaskManager.h"
#include "progression/tutorial/QuestManager.h"
#include "ui/effects/EffectController.h"
#include "ui/hud/BottomMenu.h"
#include "ui/hud/LeftContent.h"
#include "ui/hud/RightContent.h"
#include "ui/hud/TopContent.h"

namespace henvale {

namespace {

constexpr float OFF_SCREEN_X = 9999;
constexpr float UPDATE_SECONDS = 0.5f;
constexpr float CHICKEN_COUNT_SECONDS = 0.2f;

constexpr int TAPS_KEPT = 10;
constexpr double TAPS_PER_MINUTE_TO_HIDE_MENUS = 340;
constexpr double QUIET_SECONDS_TO_SHOW_MENUS = 1;

template <class Panel>
void ShowPanel(bool show) {
    Panel* panel = Panel::Instance();
    // A panel that does not exist at the moment is passed over.
    if (!panel) return;
    if (show) {
        panel->Show();
    } else {
        panel->Hide();
    }
}

void ShowPanels(bool show) {
    ShowPanel<TopContent>(show);
    ShowPanel<BottomMenu>(show);
    ShowPanel<LeftContent>(show);
    ShowPanel<RightContent>(show);
}

}  // namespace

void PlayView::Start() {
    // What lies in the rooms outlives a play screen that is made again.
    std::erase_if(*physEggs, [](const Handle<PhysEggBehaviour>& item) { return !item; });
    CreateNests();
    if (RoomSpecialManager* specials = RoomSpecialManager::Instance()) {
        for (Room& room : Game::State().rooms) specials->CheckForRoomSpecial(&room);
    }
    // Comes after the nests are made and the specials of all rooms are checked, so the room is
    // shown with both in place.
    ShowRoom(&Game::Controller().GetCurrentRoom());
    StartRoutine(UpdateChickenCount());

    if (specialEgg) specialEgg->Object().SetActive(false);
    StartSpecialEggTimer();
    StartRoutine(UpdateLoop());
    TakeOverRunningMission();
}

/// A play screen that is made again while a mission runs ends that run, as the one before it would have.
void PlayView::TakeOverRunningMission() {
    TempMissionOverlay* run = TempMissionOverlay::Instance();
    // Needs both a mission object and the open flag; otherwise the new screen starts with no
    // mission.
    if (!run || !TempMissionOverlay::isAnyMissionOverlayOpen) return;
    _missionEnabled = true;
    _currentTempMission = run->mission;
    _tempMissionOverlay = run;
}

void PlayView::OnOpened() {
    TopLevelView::OnOpened();
    // Set to the value it already has, to apply it again to a screen that has just opened.
    SetUpgradesViewVisible(_upgradesViewVisible);
    GameController::justSwitchedToPlayView = true;
    QuestManager::CheckSpecialEggDelayedQuestStatus();
    EffectController::Instance()->SetTouchTrailsEnabled(true);
    if (RoomBrowser* browser = RoomBrowser::Instance()) browser->UpdateRoomList();
    ShowRoom(&Game::Controller().GetCurrentRoom());
    ShowRunningStarterPack();
}

void PlayView::OnTopAfterDelayOnTrue() {
    if (!IsOnTop()) return;
    QuestManager::CheckSpecialEggDelayedQuestStatus();
    if (RoomSpecialManager* specials = RoomSpecialManager::Instance()) specials->CheckKitchenTutorials();
    if (QuestManager* quests = QuestManager::Instance()) quests->CheckGoldenEggTutorialStatus(false);
}

// Hides the screen by moving it far to the side. It is not switched off, so nothing here stops its
// routines or nests.
void PlayView::MakeVisible(bool visible) {
    Object().position.x = visible ? 0 : OFF_SCREEN_X;
    // Hiding takes every egg out of sight. Showing brings back those of the shown room, unless the
    // upgrades view is open, in which case the eggs are left as they are.
    if (!visible || !_upgradesViewVisible) MakePhysEggsInvisible(!visible, !visible);
    playViewHidden = !visible;
}

Routine PlayView::UpdateLoop() {
    for (;;) {
        ProcessSpecialEggDelay();
        ProcessTapsPerMinute();
        ProcessToolTip();
        const float softMoney = Game::State().softMoneyAmount.amount;
        // The nests are refreshed only if the money differs from the last pass, so a change can
        // take up to half a second to show.
        if (std::exchange(lastSoftMoneyAmt, softMoney) != softMoney) UpdateCurrentRoomItemSlotsUI();
        co_await Seconds(UPDATE_SECONDS);
    }
}

Routine PlayView::UpdateChickenCount() {
    for (;;) {
        // Keeps a ready count for others to read, at most about 0.2 seconds old.
        if (_room) currentRoomChickenCount = TaskManager::RoomChickenCount(_room, false);
        co_await Seconds(CHICKEN_COUNT_SECONDS);
    }
}

// Nests

void PlayView::CreateNests() {
    // Every grid is cleared, also those beyond the last room, which the loop below does not reach.
    for (SlotGrid* slotGrid : slotGrids) slotGrid->Clear();
    std::vector<Room>& rooms = Game::State().rooms;
    // Stops at the shorter of the two: with three rooms and five grids, the last two grids stay
    // empty. The places within a room follow the same rule.
    for (int roomIndex = 0; roomIndex < std::min(Count(rooms), Count(slotGrids)); ++roomIndex) {
        std::vector<ItemSlot>& slots = rooms[roomIndex].itemSlots;
        SlotGrid& slotGrid = *slotGrids[roomIndex];
        for (int index = 0; index < std::min(Count(slots), Count(slotGrid.slotContainers)); ++index) {
            CreateItemSlot(slots[index], index, slotGrid);
        }
    }
}

ItemSlotBehaviour& PlayView::CreateItemSlot(ItemSlot& slot, int slotIndex, SlotGrid& slotGrid) {
    ItemSlotBehaviour& nest = *slotGrid.SpawnAt(nestTemplate, slotIndex).Get<ItemSlotBehaviour>();
    nest.slotIndex = slotIndex;
    // Hands over the address of the record in the game state, not a copy, so what the nest does to
    // its slot changes the saved room.
    nest.SetSlot(&slot);
    return nest;
}

ItemSlotBehaviour& PlayView::CreateItemSlot(ItemSlot& slot, int slotIndex) {
    return CreateItemSlot(slot, slotIndex, *grid);
}

SlotGrid* PlayView::GetSlotGrid(int roomIndex) const {
    return IsValidIndex(slotGrids, roomIndex) ? slotGrids[roomIndex].Get() : nullptr;
}

// An invalid room gives no nests, so the callers' loops do nothing and
// `IsAnyChickenAsleepInGivenRoom` answers false.
PlayView::Nests PlayView::GetRoomChickenSlots(int roomIndex) const {
    if (const SlotGrid* slotGrid = GetSlotGrid(roomIndex)) return slotGrid->GetItemSlotBehaviours();
    static LogOnce invalidRoom;
    invalidRoom.Error("PlayView.GetRoomChickenSlots: invalid roomToPutToSleep: {}", roomIndex);
    return {};
}

PlayView::Nests PlayView::ShownNests() const {
    return grid ? Nests(grid->GetItemSlotBehaviours()) : Nests();
}

ItemSlotBehaviour* PlayView::GetItemSlotBehaviourWithGivenIndex(int slotIndex) const {
    // Searched by `slotIndex`, because the grid lists its nests in the order they were spawned,
    // which need not be the order of their places.
    for (const auto& nest : ShownNests()) {
        if (nest->slotIndex == slotIndex) return nest;
    }
    return nullptr;
}

void PlayView::UpdateCurrentRoomItemSlotsUI() {
    for (const auto& nest : ShownNests()) nest->UpdateUI(true);
}

bool PlayView::IsAnyChickenAsleepInGivenRoom(int roomIndex) const {
    return std::ranges::any_of(GetRoomChickenSlots(roomIndex),
                               [](const auto& nest) { return nest->IsChickenSleeping(); });
}

void PlayView::ForceChickensAsleep(int roomIndex) {
    for (const auto& nest : GetRoomChickenSlots(roomIndex)) nest->SetSleeping(true);
}

void PlayView::ForceEndChickenTaps() {
    for (const auto& nest : ShownNests()) nest->ForceEndTap();
}

// Menus

void PlayView::RegisterItemTap() {
    int& lifetimeTaps = Game::State().statistics.lifetimeTaps;
    lifetimeTaps = SaturatingAdd(lifetimeTaps, 1);
    // Hens also tap themselves, all at once as the game starts, and that is no reason to hide the menus.
    if (Input::TouchCount() == 0) return;
    // Only the last ten taps are kept, so the front and back of the queue span the latest burst.
    _taps.push_back(Time::Now());
    if (Count(_taps) > TAPS_KEPT) _taps.pop_front();
}

// Does nothing until ten taps are stored. A second without a tap then clears them and brings the
// menus back; with slower tapping that never pauses so long, the menus stay as they are.
void PlayView::ProcessTapsPerMinute() {
    if (Count(_taps) < TAPS_KEPT) return;
    if (Time::Now() - _taps.back() >= QUIET_SECONDS_TO_SHOW_MENUS) {
        _taps.clear();
        // The cleared queue also keeps this from being repeated at each pass until ten new taps
        // have come.
        ShowMenus();
    } else if (TAPS_KEPT * SECONDS_PER_MINUTE >= TAPS_PER_MINUTE_TO_HIDE_MENUS * (_taps.back() - _taps.front())) {
        HideMenus();
    }
}

void PlayView::ShowMenus() {
    // During a mission the panels stay hidden, even when the tapping stops.
    if (!TempMissionOverlay::isAnyMissionOverlayOpen) ShowPanels(true);
}

void PlayView::HideMenus() {
    ShowPanels(false);
}

void PlayView::HideTopLevelMenus() {
    BottomMenu::CloseTabs();
}

void PlayView::SetStarterPackActive(bool state, int starterPackDatabaseIndex) {
    leftContent->SetStarterPackActive(state, starterPackDatabaseIndex);
}

void PlayView::ShowRunningStarterPack() {
    const std::vector<LimitedTimeOffer>& offers = Game::State().limitedTimeOffers;
    const auto running = std::ranges::find_if(offers, &LimitedTimeOffer::IsOfferCurrentlyRunning);
    const bool any = running != offers.end();
    // The first running offer wins. If none runs, the 0 is only a filler beside the false.
    SetStarterPackActive(any, any ? running->databaseIndex : 0);
}

void PlayView::ShowFramerateCounter(bool show) {
    frameRateCounter->SetActive(show);
}

}  // namespace henvale
