/*
 * Reports progress, missions, taps, clicks and cheats. Many events pass through Timed, which
 * builds the design name and attaches the play time, while some attach their own number instead,
 * such as stars or a rating. A twin with the same details follows. Missions add a progression
 * event between the two, but only for levels not beaten before. Returning to the app also
 * activates the app-events service, starting it first if needed.
 */
#include <fmt/format.h>

#include "core/data/TempMissionData.h"
#include "platform/device/Log.h"
#include "progression/missions/MissionManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Messages.h"

namespace henvale {

using namespace analytics;

namespace {

/// A design event valued with the play time.
template <class... Parts>
void Timed(fmt::format_string<Parts...> name, Parts&&... parts) {
    // The arguments fill the name and the play time is the value: the task type Feed with order 3
    // becomes Progress:FinishedTasks:Feed3. The format string's type lets its placeholders be
    // checked against the arguments when compiling.
    Design(fmt::format(name, std::forward<Parts>(parts)...), PlayTime());
}

// The level is sent as text, so 4 becomes level4. The score is optional, and a start passes none.
void MissionProgression(ProgressionStatus status, const TempMissionData& mission, int level, std::optional<int> score) {
    PlayAnalytics::Get().ProgressionEvent(status, "TempMissions", mission.analyticsTitle, fmt::format("level{}", level),
                                          score);
}

// Type and slot change places between the arguments and the name: a Death of type Brown in slot 2
// gives Interaction:Chicken:Death:Slot2:Brown.
void ChickenEvent(std::string_view happening, std::string_view twinName, std::string_view type, std::string_view slot) {
    Timed("Interaction:Chicken:{}:Slot{}:{}", happening, slot, type);
    Twin(twinName, {{"chickenType", type}, {"chickenSlot", slot}, TotalPlayTime()});
}

// Shared by the clicked and expired events, so that their names and parameters keep the same
// shape.
void LeftMenuEvent(std::string_view happening, std::string_view twinName, std::string_view itemName) {
    Timed("Interaction:LeftMenu:{}:{}", happening, itemName);
    Twin(twinName, {{"leftMenuItemName", itemName}, TotalPlayTime()});
}

}  // namespace

void AnalyticsManager::LogTaskFinished(Name taskType, int taskOrder) {
    Timed("Progress:FinishedTasks:{}{}", taskType, taskOrder);
    Twin("task_finished", {{"taskType", taskType}, {"taskOrder", taskOrder}, TotalPlayTime()});
}

void AnalyticsManager::LogDailyQuestComplete(Name title) {
    Timed("Progress:DailyQuest:Complete:{}", title);
    Twin("DailyQuestComplete", {{"title", title}, TotalPlayTime()});
}

void AnalyticsManager::LogTutorialStepComplete(Name stepName) {
    // Cleaned once and used for both forms, so that the design event and its twin carry the same
    // step name.
    const std::string step = CleanStringForAnalytics(stepName);
    Timed("Progress:Tutorial:TutorialStepComplete:{}", step);
    Twin("tutorial_step_complete", {{"stepName", step}, TotalPlayTime()});
}

void AnalyticsManager::LogTutorialProgression(Name questlineName, bool questlineFinished) {
    const std::string line = CleanStringForAnalytics(questlineName);
    Timed("Progress:Tutorial:{}:{}", questlineFinished ? "Completed" : "Started", line);
    // The flag picks the name of the twin too, so start and finish are two events and not one
    // event with a flag.
    Twin(questlineFinished ? "questline_finished" : "questline_started", {{"questlineName", line}});
}

void AnalyticsManager::LogProgressionMilestoneReached(Name milestoneName) {
    Timed("Progress:ProgressionMilestoneReached:{}", milestoneName);
    Twin("progression_milestone_reached", {{"milestoneName", milestoneName}, TotalPlayTime()});
}

void AnalyticsManager::LogSmallRewardedTaskComplete(Name taskName) {
    Timed("Progress:SmallRewardedTaskComplete:{}", taskName);
    Twin("small_rewarded_task_complete", {{"smallRewardedTaskComplete", taskName}});
}

void AnalyticsManager::LogUpgradeMilestone(int slotIndex, int howManyStars) {
    // The number of stars is the value here in place of the play time, and only the slot goes into
    // the name. Slot 1 reaching 3 stars sends the name ending in Slot1 with the value 3.
    Design(fmt::format("Progress:Upgrades:SlotUpgrades:Milestone:Slot{}", slotIndex), static_cast<float>(howManyStars));
    Twin("upgrade_milestone", {{"slotIndex", slotIndex}, {"howManyStars", howManyStars}});
}

void AnalyticsManager::LogTempMissionStarted(const TempMissionData* mission, int missionLevel,
                                             bool alreadyBeatThisLevel) {
    // The check has to come first, because each event below reads the mission's title.
    if (!mission) {
        Log::Error("temp mission null");
        return;
    }
    Timed("Progress:TempMission:Started:{}{}", mission->analyticsTitle, missionLevel);
    // Progression counts first attempts at beating a level. A replay of a beaten level still sends
    // the timed event and the twin, but no new start.
    if (!alreadyBeatThisLevel) MissionProgression(ProgressionStatus::START, *mission, missionLevel, {});
    Twin("mission_started", {{"missionTitle", mission->analyticsTitle}, {"missionLevel", missionLevel}});
}

void AnalyticsManager::LogTempMissionComplete(const TempMissionData& mission, int missionLevel,
                                              bool alreadyBeatThisLevel, bool missionPassed) {
    // Title and level are joined without a separator, so Eggs at level 4 ends in Eggs4, in the
    // same way as the started event.
    Timed("Progress:TempMission:{}:{}{}", missionPassed ? "Complete" : "Failed", mission.analyticsTitle, missionLevel);
    // Follows the same rule as the start, so the callers should pass the same flag to both, or a
    // start would lack its end. The score is read only inside this branch.
    if (!alreadyBeatThisLevel) {
        MissionProgression(missionPassed ? ProgressionStatus::COMPLETE : ProgressionStatus::FAIL, mission, missionLevel,
                           *MissionManager::lastFinishedMissionScore);
    }
    Twin("mission_complete",
         {{"missionTitle", mission.analyticsTitle}, {"missionLevel", missionLevel}, {"levelPassed", missionPassed}});
}

void AnalyticsManager::LogClickedUIButton(Name buttonId) {
    Timed("Interaction:Buttons:{}", buttonId);
    // Buttons can be pressed before the app-events service is up, so this uses the twin that
    // checks for it.
    EarlyTwin("clicked_ui_button", {{"buttonId", buttonId}, TotalPlayTime()});
}

void AnalyticsManager::LogSpinTheWheelClicked(float currentSoftCurrency) {
    // The balance at the time of the click is the value of the event, not the price of a spin.
    Design("Interaction:Buttons:SpinWheel", currentSoftCurrency);
    Twin("spin_the_wheel_clicked", {{"currentSoftCurrency", currentSoftCurrency}});
}

void AnalyticsManager::LeftMenuItemClickedEvent(Name leftMenuItemName) {
    LeftMenuEvent("ItemClicked", "left_menu_item_clicked", leftMenuItemName);
}

void AnalyticsManager::LeftMenuItemExpiredEvent(Name leftMenuItemName) {
    LeftMenuEvent("ItemExpired", "left_menu_item_expired", leftMenuItemName);
}

void AnalyticsManager::LogChickenDeath(Name chickenType, Name chickenSlot) {
    ChickenEvent("Death", "chicken_death", chickenType, chickenSlot);
}

void AnalyticsManager::LogChickenWokenUp(Name chickenType, Name chickenSlot) {
    ChickenEvent("WokenUpByPlayer", "chicken_woken_up", chickenType, chickenSlot);
}

void AnalyticsManager::LogChickenTapped(int slotId, Name chickenType) {
    // The chicken type is in the name and the slot id is the value, the other way round from the
    // death and waking events, which name the slot.
    Design(fmt::format("Interaction:Chicken:Tapped:{}", chickenType), static_cast<float>(slotId));
    Twin("chicken_tapped", {{"slotId", slotId}, {"chickenType", chickenType}});
}

void AnalyticsManager::LogPressedRateAppOnStoreLink(int userAppRating) {
    Design("Interaction:PressedRateAppOnStoreLink", static_cast<float>(userAppRating));
    Twin("pressed_rate_app_on_store_link", {{"userAppRating", userAppRating}});
}

void AnalyticsManager::LogApplicationPause(bool pauseStatus) {
    // Going into the background ends here. Only the return, with pauseStatus false, activates the
    // service and sends events.
    if (pauseStatus) return;
    if (AppEvents& appEvents = AppEvents::Get(); appEvents.IsInitialized()) {
        appEvents.ActivateApp();
    } else {
        // Activation is handed over as the callback and doesn't simply follow the call, since it
        // belongs after initialisation. The lambda captures nothing and fetches the service
        // itself, so it doesn't depend on this method's locals.
        appEvents.Initialize([] { AppEvents::Get().ActivateApp(); });
    }
    Design("Interaction:ApplicationFocus");
    Twin("application_focus");
}

void AnalyticsManager::LogDevCheatCoinsUsed() {
    Design("Cheats:DevCheatSoftCurrencyUsed");
    Twin("dev_cheat_coins");
}

void AnalyticsManager::LogDevCheatCashUsed() {
    Design("Cheats:DevCheatHardCurrencyUsed");
    Twin("dev_cheat_cash");
}

}  // namespace henvale
