#pragma once

#include <string_view>
#include <vector>

#include "core/records/QuestItem.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"
#include "platform/scene/Template.h"
#include "progression/tutorial/QuestLine.h"

namespace henvale {

class TutorialStepOverlay;
struct MoneyValue;
struct TutorialTable;

/// Runs the tutorial lines, one step at a time. A line that is complete never starts again, and starting one
/// replaces the line that runs. See docs/tutorial-lines.md.
class QuestManager final : public Component, public SingleInstance<QuestManager> {
public:
    using Steps = std::vector<const QuestData*>;

    /// From the first step of a line being shown to the end of the line.
    static inline ClassWide<bool> tutorialRunning;
    static inline ClassWide<bool> startTutorialRunning;
    static inline ClassWide<bool> letSpecialEggSpawn{true};
    /// Makes hens free.
    static inline ClassWide<bool> newEggTutorialRunning;
    /// A golden egg fell while its tutorial could not start.
    static inline ClassWide<bool> delayedGoldenEggTutorial;
    static inline ClassWide<bool> kitchenSpecialReadyTutorialRunning;
    static inline ClassWide<bool> upgradeNestTutorialRunning;

    const TutorialTable* table = nullptr;
    Template overlayTemplate;
    std::vector<QuestItem> openQuests;

    static QuestManager* Instance() { return FindInstance(); }
    /// Drops every flag that a running line holds up, such as those left by an earlier game scene.
    static void ClearRunningFlags();

    // Starting a line (Starters.cpp holds those with conditions)

    void StartQuestLine(int questLineIndex, Steps questLine, bool startRightAway = true);
    /// With the line's steps from the table.
    void StartLine(QuestLine::Index line, bool startRightAway = true);

    void StartTheFirstTutorial(bool startRightAway) { StartLine(QuestLine::START, startRightAway); }
    void StartSpecialEggClickAllQuest() { StartLine(QuestLine::CLICK_ALL); }
    void StartUpgradesTutorial() { StartLine(QuestLine::UPGRADES); }
    void StartShopTutorial() { StartLine(QuestLine::SHOP); }
    void StartRoomsTutorial() { StartLine(QuestLine::ROOMS); }
    void StartTasksTutorial() { StartLine(QuestLine::TASKS); }
    void StartPrestigeTutorial() { StartLine(QuestLine::PRESTIGE); }
    void StartKitchenUnlockedTutorial() { StartLine(QuestLine::KITCHEN_UNLOCKED); }
    void StartChickHuntTutorial() { StartLine(QuestLine::CHICK_HUNT); }
    void StartAdBoostTutorial() { StartLine(QuestLine::AD_BOOST); }
    void StartChickensGoBoomTutorial() { StartLine(QuestLine::CHICKENS_GO_BOOM); }
    void StartEggCookerTutorial() { StartLine(QuestLine::EGG_COOKER); }
    void StartDoubleCashDealTutorial() { StartLine(QuestLine::DOUBLE_CASH_DEAL); }
    void StartStarterPacksTutorial() { StartLine(QuestLine::STARTER_PACKS); }
    void StartLimitedTimePacksTutorial() { StartLine(QuestLine::LIMITED_TIME_PACKS); }
    void StartSpinwheelTutorial() { StartLine(QuestLine::SPINWHEEL); }
    void StartSleepingChickensTutorial() { StartLine(QuestLine::SLEEPING_CHICKENS); }
    void StartLaboratoryUnlockedTutorial() { StartLine(QuestLine::LABORATORY_UNLOCKED); }
    void StartAbilityTutorialHatchSpeed() { StartLine(QuestLine::ABILITY_HATCH_SPEED); }
    void StartAbilityTutorialProfits() { StartLine(QuestLine::ABILITY_PROFITS); }
    void StartAbilityTutorialRelaxed() { StartLine(QuestLine::ABILITY_RELAXED); }
    void StartAbilityTutorialMassMutation() { StartLine(QuestLine::ABILITY_MASS_MUTATION); }
    void StartImprovedBarnTutorial() { StartLine(QuestLine::IMPROVED_BARN); }
    void StartUpgradeBuyButtonTutorial() { StartLine(QuestLine::UPGRADE_BUY_BUTTON); }
    void StartRoomManagerTutorial() { StartLine(QuestLine::ROOM_MANAGER); }

    void StartNestUpgradesTutorial();
    /// Only while the play screen is on top.
    void StartSpecialEggTutorial();
    /// False when the line is complete.
    bool StartNewEggTutorial();
    /// Yields to any running line but the kitchen's other one.
    void StartKitchenSpecialReadyTutorial();
    void StartKitchenSpecialBlockedTutorial();
    void StartGoldenEggTutorial();
    void StartPackDealTutorialDependingOnPackDatabaseIndex(int packDatabaseIndex);

    /// Starts the golden egg's line, or holds it back until the farm is in plain view.
    void CheckGoldenEggTutorialStatus(bool didGoldenEggJustSpawn);
    /// Starts the special egg's line if it was held back and the farm is now in plain view.
    static void CheckSpecialEggDelayedQuestStatus();

    // Stepping

    /// True when a step is about to be shown. With no step left, `completedQuest` says which line ends.
    bool CheckForNextTutorialStep(const QuestData* completedQuest, bool calledOnStartup);
    /// A step counts only for its own line, which another may have replaced by now.
    void OnStepComplete(const QuestData& completedStep);
    void CompleteQuestLine(int index, const MoneyValue* reward = nullptr);
    void SetNewTutorialData(Steps newData);
    /// Empties a saved line that has a broken step, and says so.
    bool CheckForCorruptQuestData();

    // Queries

    TutorialStepOverlay* Overlay() const { return tutorialStepOverlay; }
    bool IsQuestLineComplete(int index) const;
    static std::string_view QuestlineNameByIndex(int index);
    static bool IsTutorialWithGivenIndexRunning(int givenQuestLineIndex);
    static bool IsHyperactiveTutorialRunning() { return IsTutorialWithGivenIndexRunning(QuestLine::CLICK_ALL); }
    static bool IsSpecialEggQuestDone();

    void SetOpen(const QuestItem& quest) { openQuests.push_back(quest); }
    static void CompleteQuest(QuestItem& quest) { quest.completed = true; }
    void StartQuest(const QuestData* data) { SetOpen(QuestItem(data)); }

private:
    void Awake() override;

    Routine DelayNextTutorialStep(int index, bool calledOnStartup);
    /// Ends the running line, if there is one, without completing it.
    void DropRunningLine();
    void CountReplacedStep(const QuestData& step);
    static void MarkComplete(int index);

    Handle<TutorialStepOverlay> tutorialStepOverlay;
    RoutineId _nextStep;
};

}  // namespace henvale
