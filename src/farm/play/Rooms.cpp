/*
 * Brings rooms onto the screen, sells the locked ones and flips the nests between chickens and
 * upgrades. Changing rooms ends in ShowRoom, which takes the grid and background from the
 * controller's room index and the rest from the room it is given, so both must name the same room.
 * A purchase goes through BuyRoom and UnlockRoom back into ShowRoom, by then with the room marked
 * as unlocked. The upgrade view is one static flag for all rooms, applied to the shown nests only.
 */
#include "farm/play/PlayView.h"

#include "core/controller/Game.h"
#include "core/data/Rows.h"
#include "farm/eggs/PhysEggBehaviour.h"
#include "farm/managers/RoomManagerSlotBehaviour.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/nest/SlotGrid.h"
#include "farm/play/UpgradesViewToggle.h"
#include "farm/rooms/RoomBackgroundsContainer.h"
#include "farm/rooms/RoomBrowser.h"
#include "farm/specials/RoomSpecialManager.h"
#include "farm/specials/SpecialEggBehaviour.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "progression/daily/DailyQuestItem.h"
#include "progression/tasks/TaskManager.h"
#include "progression/tutorial/QuestManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"
#include "ui/hud/TopContent.h"
#include "ui/shop/GoToShopPopupDialog.h"

namespace henvale {

namespace {

constexpr int FIRST_BOUGHT_ROOM = 1;
constexpr int FIRST_LABORATORY = 2;
constexpr int FIRST_IMPROVED_BARN = 3;

// The kitchen test stands apart from the index chain, so a kitchen that also has one of these
// indices gets both introductions.
void IntroduceRoom(const Room& room) {
    QuestManager& quests = *QuestManager::Instance();
    if (room.isKitchen) quests.StartKitchenUnlockedTutorial();
    if (room.roomIndex == FIRST_BOUGHT_ROOM) {
        Game::Controller().SetProgressionMilestoneReached("reachedFirstRoomPurchase");
    } else if (room.roomIndex == FIRST_LABORATORY) {
        quests.StartLaboratoryUnlockedTutorial();
    } else if (room.roomIndex == FIRST_IMPROVED_BARN) {
        quests.StartImprovedBarnTutorial();
    }
}

}  // namespace

void PlayView::ShowRoom(Room* toRoom) {
    if (!toRoom) {
        Log::Error("ERROR: toRoom null. SHOULD NEVER HAPPEN! GAMESTATE CORRUPTED?");
        return;
    }
    const int roomIndex = Game::Controller().RoomIndex();
    grid = GetSlotGrid(roomIndex);
    for (SlotGrid* slotGrid : slotGrids) slotGrid->Show(slotGrid->roomIndex == roomIndex);
    // Set before the calls below, because the buy buttons, ShowLockedRoom and the manager button
    // all read _room.
    _room = toRoom;
    UpdateRoomBuyButtons();
    RoomBackgroundsContainer::Instance()->ShowBackground(roomIndex);

    const bool unlocked = toRoom->unlocked;
    if (DailyQuestItem* dailyQuest = DailyQuestItem::Instance()) dailyQuest->ShowParticleObject(unlocked);
    if (specialEgg) specialEgg->ShowSpecialEgg(unlocked);
    TopContent::Instance()->SetUpgradesViewToggleEnabled(unlocked);
    lockedRoomOverlay->SetActive(!unlocked);
    // Off first, so that it makes its entrance for each locked room.
    lockedRoomInfoContainer->SetActive(false);
    if (unlocked) {
        // Not a no-op: the nests of the newly shown grid have not been given the current view yet,
        // and the pile must now show this room's items. A locked room leaves the flag alone, so
        // the player's choice of view survives a visit there.
        SetUpgradesViewVisible(_upgradesViewVisible);
    } else {
        ShowLockedRoom();
    }

    if (RoomSpecialManager* specials = RoomSpecialManager::Instance()) specials->CheckForRoomSpecial(toRoom);
    if (!toRoom->isKitchen) {
        // Cleared before the egg is brought back, since ProcessSpecialEggDelay hides the egg again
        // for as long as this flag is set.
        QuestManager::kitchenSpecialReadyTutorialRunning = false;
        ResumeNormalSpecialEggActions();
    }
    if (RoomBrowser* browser = RoomBrowser::Instance()) browser->OnRoomOpened(*toRoom);
    UpdateRoomManagerButton();
    UpdateNestMultiplierButton();
}

// The index goes first because ShowRoom looks up the grid through it.
void PlayView::SwitchToRoom(int roomIndex) {
    Game::Controller().SetRoomIndex(roomIndex);
    ShowRoom(Game::Controller().GetRoom(roomIndex));
}

void PlayView::ChangeRoomForGoldenEggTutorial() {
    const int goldenEggRoom = PhysEggBehaviour::lastGoldenEggRoomIndex;
    if (Game::Controller().RoomIndex() != goldenEggRoom) SwitchToRoom(goldenEggRoom);
}

void PlayView::ShowLockedRoom() {
    lockedRoomInfoContainer->SetActive(true);
    if (_room->icon) lockedRoomIcon->sprite = _room->icon;
    lockedRoomTitle->SetText(_room->title);
    MakePhysEggsInvisible(true, true);
}

void PlayView::UpdateRoomManagerButton() {
    // The upgrade view hides the button but does not enter into this flag, so the manager slot is
    // still brought up to date while upgrades are shown.
    const bool hireable = _room && _room->unlocked && Game::State().reachedRoomManager;
    TopContent::Instance()->ShowRoomManagerButton(hireable && !_upgradesViewVisible);
    RoomManagerSlotBehaviour* managerSlot = RoomManagerSlotBehaviour::Instance();
    if (hireable && managerSlot) managerSlot->UpdateRoomManagerSlotStatus(_room);
}

// Before the game state or its rooms exist the answer is a silent false; an index outside a filled
// list also gives false, but is logged.
bool PlayView::IsRoomUnlocked(int roomIndex) {
    const GameState* state = Game::StateOrNull();
    if (!state || state->rooms.empty()) return false;
    if (const Room* room = RowAt(state->rooms, roomIndex)) return room->unlocked;
    Log::Error("ERROR! PlayView.IsRoomUnlocked: given roomIndex: {} is invalid.", roomIndex);
    return false;
}

bool PlayView::IsCurrentRoomUnlocked() {
    const GameController* game = GameController::InstanceOrNull();
    return game && IsRoomUnlocked(game->RoomIndex());
}

// The unlocked test accepts any room index, so the shown room must also be a kitchen and have that
// same index.
bool PlayView::AreWeCurrentlyInKitchen(int kitchenIndex) const {
    return !playViewHidden && IsKitchenUnlocked(kitchenIndex) && _room && _room->isKitchen &&
           _room->roomIndex == kitchenIndex;
}

// Buying a room

void PlayView::UpdateRoomBuyButtons() {
    // This runs for every egg that is sold, and the buttons are only seen in a locked room.
    if (!_room || _room->unlocked) return;
    // Runs on each call in a locked room, as the player's money changes while the prices stand
    // still. Only the soft button is greyed out here; a hard purchase that is too dear can lead to
    // the shop instead.
    buyRoomButtonSoft->interactable = Game::Controller().CanAfford(_room->softPrice);
    // The exchange remembers this room and returns the previous one, so the labels are written
    // once per change of room. Going from room 2 to room 3 writes them; the next call in room 3
    // stops here.
    if (std::exchange(_pricedRoom, _room) == _room) return;
    roomPriceLabelSoft->SetText(_room->softPrice.ToString());
    roomPriceLabelHard->SetText(_room->hardPrice.ToString());
}

void PlayView::OnBuyRoomSoftPressed() {
    Room& room = *_room;
    if (BuyRoom(room, room.softPrice)) {
        AnalyticsManager::LogBuyNewRoomSoftCurrencyEvent(room.softPrice.amount, room.title);
    }
}

void PlayView::OnBuyRoomHardPressed() {
    Room& room = *_room;
    if (BuyRoom(room, room.hardPrice)) {
        AnalyticsManager::LogBuyNewRoomHardCurrencyEvent(room.hardPrice.amount, room.title);
    } else if (!room.unlocked && Game::State().reachedShop) {
        GoToShopPopupDialog::Show();
    }
}

bool PlayView::BuyRoom(Room& room, MoneyValue price) {
    if (room.unlocked || !Game::Controller().CanAfford(price)) return false;
    // The room is unlocked and shown before the price is taken, so whatever ShowRoom refreshes
    // still sees the old balance.
    UnlockRoom(room);
    Game::Controller().RemoveMoney(price);
    // ShowRoom has already told the browser once, but that was before UpdateRoomList ran and the
    // money was removed.
    if (RoomBrowser* browser = RoomBrowser::Instance()) browser->OnRoomOpened(*_room);
    return true;
}

void PlayView::UnlockRoom(Room& room) {
    // Must precede ShowRoom, which would otherwise take its locked branch and put the overlay and
    // price buttons up again.
    room.unlocked = true;
    ShowRoom(&room);
    Instantiate(roomUnlockedParticles, &Object());
    AudioController::Instance()->PlayNextMusicTrack();
    if (roomUnlockedMusic) AudioController::Instance()->PlayTemporaryMusic(roomUnlockedMusic);
    if (RoomBrowser* browser = RoomBrowser::Instance()) browser->UpdateRoomList();
    TaskManager::Instance()->SetRoomProgress(false);
    IntroduceRoom(room);
    Log::Info("Room {} unlocked succesfully!", room.title);
}

// The upgrade view

void PlayView::SetUpgradesViewVisible(bool state) {
    RoomSpecialManager* specials = RoomSpecialManager::Instance();
    if (specials) specials->ShowSpecialButtons(!state);
    // Set before the manager button, the multiplier button and the toggle are refreshed, since
    // each of them reads this flag.
    _upgradesViewVisible = state;
    UpdateRoomManagerButton();
    // Two true flags hide the items of all rooms; two false ones bring back just those of the
    // controller's room.
    MakePhysEggsInvisible(state, state);
    if (!state && specials) specials->CheckKitchenTutorials();
    UpdateNestMultiplierButton();
    TopContent::Instance()->upgradesViewToggle->ShowCurrentView();
    for (const auto& nest : ShownNests()) nest->SetUpgradeControlsVisible(state);
}

void PlayView::UpdateNestMultiplierButton() {
    TopContent::Instance()->SetNestUpgradesMultiplierButtonEnabled(_upgradesViewVisible && IsCurrentRoomUnlocked());
}

void PlayView::OnToggleUpgradeViewPressed(bool state, bool overrideCooldown) {
    if (CannotProceedToRoomOrUpgradeToggle("OnToggleUpgradeViewPressed")) return;
    // That tutorial asks for a flip in order to show the hens, which a second finger may have done already.
    if (QuestManager::newEggTutorialRunning && !_upgradesViewVisible) return;
    AnalyticsManager::LogClickedUIButton(overrideCooldown ? "ToggleUpgradeViewSwipe" : "ToggleUpgradeView");
    // A plain press with the upgrades showing hides them, even if it passes true; with
    // overrideCooldown set, true keeps them showing.
    SetUpgradesViewVisible(overrideCooldown ? state : !_upgradesViewVisible);
}

bool PlayView::CannotProceedToRoomOrUpgradeToggle(std::string_view methodName) const {
    if (disableRoomAndUpgradeButtons || playViewHidden) return true;
    // The start tutorial blocks the controls except during its new egg step, which needs the flip
    // to the hens.
    if (QuestManager::startTutorialRunning && !QuestManager::newEggTutorialRunning) {
        Log::Warning("{} skipped due to tutorial being active.", methodName);
        return true;
    }
    if (_missionEnabled) Log::Info("{} call ignored due to ongoing mission.", methodName);
    return _missionEnabled;
}

}  // namespace henvale
