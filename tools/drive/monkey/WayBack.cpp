/*
 * Brings the game to a farm that answers, one step at a time. ReachAndPlayFarm repeats TakeStep,
 * with a pause after each, until the returned text is empty; the last text that named an obstacle
 * goes into the error. TakeStep deals with the foremost obstacle alone: tutorial, then dialog,
 * then mission, then the farm itself. A step need not succeed at once, because the next one looks
 * at the game afresh.
 */
#include "drive/monkey/WayBack.h"

#include <algorithm>
#include <climits>

#include "core/data/QuestData.h"
#include "drive/Driver.h"
#include "drive/monkey/Spots.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/play/PlayView.h"
#include "platform/device/Random.h"
#include "progression/missions/TempMissionOverlay.h"
#include "progression/tutorial/QuestManager.h"
#include "progression/tutorial/TutorialStepOverlay.h"
#include "ui/hud/TopMenu.h"

namespace henvale {
namespace {

/// Enough for several tutorial lines and a mission in a row.
constexpr int MOST_STEPS = 1000;
constexpr double PAUSE_SECONDS = 0.25;
// 12 pauses of 0.25 seconds make a hold of 3 seconds.
constexpr int PAUSES_IN_A_HOLD = 12;

/// Names a switch that has been left on with nothing running that could turn it off.
std::string StuckSwitch() {
    // This holds only because TakeStep rules out a tutorial, a dialog and a mission before it
    // tries the farm.
    if (PlayView::disableRoomAndUpgradeButtons) return "the room and upgrade buttons are disabled";
    if (PlayView::playViewHidden) return "the play screen is hidden";
    if (GameController::pauseTimers) return "the timers are paused";
    if (TopMenu::moneyLabelUpdatePaused) return "the balances are not shown as they change";
    if (QuestManager::newEggTutorialRunning) return "hens are free";
    if (!QuestManager::letSpecialEggSpawn) return "special eggs are held back";
    return {};
}

}  // namespace

void WayBack::ReachAndPlayFarm() {
    std::string obstacle;
    // The pauses alone add up to 1000 * 0.25 = 250 seconds for the game to come round.
    for (int step = 0; step < MOST_STEPS; ++step) {
        obstacle = TakeStep();
        if (obstacle.empty()) return;
        Pause();
    }
    throw DriverError("the farm cannot be played: " + obstacle);
}

std::string WayBack::TakeStep() {
    if (!_game.IsRunning()) throw DriverError("the game quit on the way back to the farm");
    const TutorialStepOverlay* overlay = QuestManager::Instance()->Overlay();
    if (overlay && overlay->Item()) {
        const QuestData& step = *overlay->Item();
        FollowTutorial(*overlay);
        return fmt::format("the tutorial stays at \"{}\"", step.description);
    }
    if (const std::string top = _game.Views().back(); top != "PlayView") {
        LeaveDialog();
        return top + " stays open";
    }
    // There is nothing to tap here, so the step only waits, and a tutorial that never gets a step
    // uses up the tries.
    if (TutorialStepOverlay::IsOpen()) return "a tutorial runs without a step";
    if (TempMissionOverlay::isAnyMissionOverlayOpen) {
        // Paused timers mean that the mission still waits for its first hen. Otherwise waiting is
        // enough, as the pause after each step lets time pass.
        if (GameController::pauseTimers) StartMissionClock();
        return "the mission never ends";
    }
    return TryFarm();
}

void WayBack::FollowTutorial(const TutorialStepOverlay& overlay) {
    const SceneObject* target = overlay.ClickableObject();
    Vec2 point = target ? target->ScreenRect().Centre() : Screen::Size() / 2;
    // What a step only shows would take the tap.
    if (target && overlay.Item()->showOnly)
        point = overlay.characterObject->FindChild("SpeechBox")->ScreenRect().Centre();
    if (overlay.Item()->allowHoldingTap) {
        Hold(point);
    } else {
        _game.Tap(point);
    }
}

/// It waits for the first hen to pop.
void WayBack::StartMissionClock() {
    const std::vector<Spot> spots = FindSpots();
    const auto nest = std::ranges::find_if(spots, [](const Spot& spot) { return spot.control.starts_with("Nest"); });
    if (nest != spots.end()) Hold(nest->point);
}

void WayBack::LeaveDialog() {
    const std::vector<std::string> views = _game.Views();
    _game.Back();
    // Unchanged views mean that the back key closed nothing, so a random control is tried.
    // ExitGameDialog gets no such tap, since TakeStep throws once the game has quit.
    if (_game.Views() == views && views.back() != "ExitGameDialog") TapAnyControl();
}

std::string WayBack::TryFarm() {
    if (std::string stuck = StuckSwitch(); !stuck.empty()) return stuck;
    if (!PlayView::IsCurrentRoomUnlocked()) {
        TapIfShown("Room0");
        return "a locked room stays on screen";
    }
    if (PlayView::_upgradesViewVisible) {
        TapIfShown("UpgradesViewToggle");
        return "the nest upgrades stay on screen";
    }
    AwaitCooldown();
    if (!MenuOpensAndCloses()) return "the menu does not open and close";
    // The menu has just been used, so a cooldown may be running again.
    AwaitCooldown();
    // An empty text ends the way back, even if the tap has left SelectEggDialog open.
    return NestAnswers() ? "" : "the nests do not answer";
}

bool WayBack::MenuOpensAndCloses() {
    if (!TapIfShown("MenuButton") || !_game.IsOpen("MenuDialog")) return false;
    _game.Back();
    return PlayView::IsOnTop();
}

/// A hen counts the tap, and an empty nest offers eggs.
bool WayBack::NestAnswers() {
    const ItemSlotBehaviour* nest =
        PlayView::Instance()->GetItemSlotBehaviourWithGivenIndex(_chance.Range(0, Room::SLOT_COUNT));
    if (!nest) return false;
    // A reference, so that the count is lowered in the live state and read from there again after
    // the tap: 2147483647 becomes 2147483646, which leaves room for one more.
    int& taps = _game.State().statistics.lifetimeTaps;
    // A count that has saturated could not show the tap.
    const int tapsBefore = taps = std::min(taps, INT_MAX - 1);
    _game.Tap((nest->IsEmptySlot() ? *nest->plusButton : nest->Object()).ScreenRect().Centre());
    return taps > tapsBefore || _game.IsOpen("SelectEggDialog");
}

bool WayBack::TapIfShown(const char* control) {
    // A covered control is missing from the spots, and so counts as not shown.
    const std::vector<Spot> spots = FindSpots();
    const auto spot = std::ranges::find(spots, control, &Spot::control);
    if (spot != spots.end()) _game.Tap(spot->point);
    return spot != spots.end();
}

void WayBack::TapAnyControl() {
    const std::vector<Spot> spots = FindSpots();
    if (!spots.empty()) _game.Tap(spots[_chance.Range(0, Count(spots))].point);
}

void WayBack::Hold(Vec2 point) {
    _game.Press(point);
    // Time has to pass before the release, or the game would see no more than a tap.
    for (int pause = 0; pause < PAUSES_IN_A_HOLD; ++pause) Pause();
    _game.Release(point);
}

void WayBack::AwaitCooldown() {
    _game.WaitUntil([this] { return !_game.Controller().UiTabsOnCooldown(); }, 10, "the menus' cooldown to end");
}

void WayBack::Pause() {
    _game.LongFrame(PAUSE_SECONDS);
}

}  // namespace henvale
