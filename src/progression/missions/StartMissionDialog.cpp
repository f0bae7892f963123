/*
 * Shows a mission before its run and turns the player's choices into the level, goal and length of
 * that run. `OnOpened` takes over the mission left by `SetItem`, or draws one, and drops any
 * earlier extension. Each later choice ends in `UpdateUI`, which has MissionManager publish the
 * level and goal and then fills the labels from those class-wide values. The ad and the purchase
 * are two ways into `OnDoubleTimeAchieved`. Starting hands the mission and its length to PlayView.
 */
#include "progression/missions/StartMissionDialog.h"

#include <fmt/format.h>

#include "core/controller/Game.h"
#include "core/data/TempMissionData.h"
#include "farm/play/PlayView.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "progression/missions/MissionManager.h"
#include "progression/missions/TempMissionOverlay.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdPlacement.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/EffectController.h"
#include "ui/hud/LoadBar.h"

namespace henvale {

namespace {

/// A mission's `duration` is that of an extended run, which is this many times as long as a plain one.
constexpr float EXTENSION_FACTOR = 3;

}  // namespace

void StartMissionDialog::SetItem(const TempMissionData* data) {
    setItem = data;
    // A dialog that already exists switches to the new mission at once, though nothing is redrawn
    // here. Null clears only the choice for the next opening.
    if (StartMissionDialog* dialog = Instance(); dialog && data) dialog->_item = data;
}

void StartMissionDialog::Show() {
    PlayView::HideTopLevelMenus();
    DialogView::Show();
}

void StartMissionDialog::OnOpened() {
    DialogView::OnOpened();
    // The flag is class-wide and outlives a run, so without this an extended run would leave its
    // doubled goal to the next one.
    TempMissionOverlay::USING_DOUBLED_TIME = false;
    _watchAdPressed = _doubleTimeAchieved = false;

    _item = setItem;
    if (!_item) {
        const std::vector<TempMissionData>& missions = Game::Controller().GetTempMissions();
        // The draw goes into `_item` alone; `setItem` stays null, so the next opening draws
        // afresh. With an empty list `at` throws.
        _item = &missions.at(Random::Range(0, Count(missions)));
        Log::Warning("StartMissionDialog.OnOpened: No mission set so using a random one.");
    }
    ShowMission();
    // A mission of 90 seconds starts at 30 and offers the full 90 as the extension.
    duration = _item->duration / EXTENSION_FACTOR;
    doubledDuration = _item->duration;

    PlayView::disableRoomAndUpgradeButtons = true;
    PlayView::Instance()->CheckRoomStatusForSuperTapMission();
    UpdateUI();
}

void StartMissionDialog::OnClosed() {
    DialogView::OnClosed();
    // The dialog also closes when a run starts, and then the buttons must stay disabled; the
    // overlay frees them when the mission ends.
    if (!PlayView::Instance()->CurrentTempMission()) PlayView::disableRoomAndUpgradeButtons = false;
}

void StartMissionDialog::ShowMission() {
    missionTitle->SetText(_item->title);
    missionDescription->SetText(_item->description);
    missionColoredPanel->color = _item->dialogColor.color;
    // A mission without an icon leaves the sprite that was there.
    if (_item->icon) missionIcon->sprite = _item->icon;
}

std::string StartMissionDialog::PrizeText(int missionIndex, int level) {
    // The reward is the worth of what the run makes: the eggs of the taps, or the roasts of the others.
    const char* made = missionIndex == TempMissionData::HYPERACTIVE_MISSION_INDEX ? "egg laid" : "roast";
    // The next level is promised only if winning would open it: this one is not beaten yet and is
    // not the last. At level 4 the text names level 5.
    const bool unlocks =
        !MissionManager::alreadyBeatCurrentLevel && !MissionManager::IsMaxPossibleLevel(missionIndex, level);
    return unlocks ? fmt::format("Win coins for every {}, and level {}!", made, level + 1)
                   : fmt::format("Win coins for every {}!", made);
}

void StartMissionDialog::UpdateUI() {
    MissionManager& missions = *MissionManager::Instance();
    const int index = _item->databaseIndex;
    // Has to come first: the level, the goal and the already-beaten flag read further down, also
    // by `PrizeText`, are what this call sets.
    missions.SetupNewMission(index, _doubleTimeAchieved);

    Log::Info("set ui, val = {}", duration / doubledDuration);
    // A third full for a plain run, and full once the time has been extended.
    durationBar->SetProgress(duration / doubledDuration);
    durationLabel->SetText(fmt::format("{:.0f}s", duration));

    const MoneyValue price = Game::Economy().doubleMissionDurationHardPrice;
    greenPriceLabel->SetText(price.ToString());
    buyButton->interactable = Game::Controller().CanAfford(price);
    adButton->Object().SetActive(!_doubleTimeAchieved);
    buyButton->Object().SetActive(!_doubleTimeAchieved);
    extendedNotice->SetActive(_doubleTimeAchieved);

    const int level = TempMissionOverlay::MISSION_LEVEL;
    levelLabel->SetText(
        fmt::format("LEVEL {}{}", level, MissionManager::IsMaxPossibleLevel(index, level) ? " (FINAL)" : ""));
    goalLabel->SetText(fmt::format("Goal: {}", *TempMissionOverlay::SCORE_TO_REACH_NEXT_LEVEL));
    if (prizeLabel) prizeLabel->SetText(PrizeText(index, level));
    previousLevelButton->SetActive(level > 1);
    // `IsLevelUnlocked` refuses a level past the last, so the arrow disappears there as well as at
    // a locked level.
    nextLevelButton->SetActive(missions.IsLevelUnlocked(index, level + 1));
}

void StartMissionDialog::StepLevel(int step, std::string_view buttonName) {
    MissionManager& missions = *MissionManager::Instance();
    const int level = TempMissionOverlay::MISSION_LEVEL + step;
    if (missions.IsLevelUnlocked(_item->databaseIndex, level)) {
        // This changes only the saved level; the `UpdateUI` below carries it over to the overlay's
        // fields, from which the next step counts.
        missions.SetLevel(level, _item->databaseIndex);
    } else {
        Log::Warning("StartMissionDialog.{}: Tried to open invalid or locked level: {}", buttonName, level);
    }
    UpdateUI();
}

void StartMissionDialog::OnStartPressed() {
    if (IsOnCooldown("OnStartPressed")) return;
    StartButtonCooldown();
    // Repeated here so that the two values passed on below belong to this mission and this choice
    // of time.
    MissionManager::Instance()->SetupNewMission(_item->databaseIndex, _doubleTimeAchieved);
    PlayView::Instance()->OnTempMissionStart(*_item, duration, MissionManager::currentMissionLevel,
                                             MissionManager::alreadyBeatCurrentLevel);
    // Hiding comes after the start because `OnClosed` asks PlayView whether a mission is current.
    Hide();
}

// Extending the time

bool StartMissionDialog::MayExtend(std::string_view buttonName) {
    if (IsOnCooldown(buttonName)) return false;
    StartButtonCooldown();
    if (_watchAdPressed) Log::Warning("StartMissionDialog.{}: _watchAdPressed already true", buttonName);
    // While an ad is pending both offers are barred, so the time cannot also be bought; the ad's
    // finish or failure lifts this.
    return !_watchAdPressed;
}

void StartMissionDialog::OnWatchAdPressed() {
    if (!MayExtend("OnWatchAdPressed")) return;
    // Set before the request, so that a failure reported during the call can clear it and is not
    // overwritten afterwards.
    _watchAdPressed = true;
    AdManager::Instance()->RequestVideoAd(AdPlacement::DOUBLE_MISSION_TIME);
}

void StartMissionDialog::OnPurchaseDoublePressed() {
    if (!MayExtend("OnPurchaseDoublePressed")) return;
    Game::Controller().OnPurchasedIncreasedMissionTime();
    OnDoubleTimeAchieved();
}

void StartMissionDialog::OnAdFinished() {
    OnDoubleTimeAchieved();
    _watchAdPressed = false;
}

void StartMissionDialog::OnDoubleTimeAchieved() {
    // The length and both flags must be in place before `UpdateUI`, which draws the bar from the
    // one and doubles the goal from `_doubleTimeAchieved`. The overlay's flag makes the final
    // scoring use the same goal. A run of 30 seconds for 100 points becomes 90 seconds for 200.
    duration = doubledDuration;
    _doubleTimeAchieved = true;
    TempMissionOverlay::USING_DOUBLED_TIME = true;
    PlaySound(doubledMissionSound);
    EffectController::Instance()->SpawnParticles(doubledMissionParticles, durationBar->Object());
    UpdateUI();
}

}  // namespace henvale
