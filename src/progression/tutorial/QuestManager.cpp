#include "progression/tutorial/QuestManager.h"

#include <algorithm>

#include "core/controller/Game.h"
#include "farm/play/PlayView.h"
#include "farm/specials/RoomSpecialManager.h"
#include "platform/device/Log.h"
#include "progression/tutorial/TutorialStepOverlay.h"
#include "progression/tutorial/TutorialTable.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"
#include "ui/shop/ShopDialog.h"

namespace henvale {

namespace {

const QuestLine::Info* FindLineOrComplain(int index, std::string_view caller) {
    const QuestLine::Info* line = QuestLine::Find(index);
    if (!line) Log::Error("ERROR: QuestManager.{} given index: {} is invalid.", caller, index);
    return line;
}

/// The step that the saved line has come to; null when it has none left.
const QuestData* PendingStep(const GameState& state) {
    return IsValidIndex(state.questItems, state.completedQuest) ? state.questItems[state.completedQuest] : nullptr;
}

bool PaysReward(const QuestData& step) {
    return step.giveReward && step.reward.amount > 0;
}

}  // namespace

void QuestManager::Awake() {
    SceneObject& overlay = Instantiate(overlayTemplate, &ViewManager::Instance()->Object());
    tutorialStepOverlay = overlay.Get<TutorialStepOverlay>();
    overlay.SetActive(false);
    // The egg went with the last game scene, and its room may be locked again.
    delayedGoldenEggTutorial = false;
}

void QuestManager::ClearRunningFlags() {
    tutorialRunning = false;
    startTutorialRunning = false;
    letSpecialEggSpawn = true;
    newEggTutorialRunning = false;
    kitchenSpecialReadyTutorialRunning = false;
    upgradeNestTutorialRunning = false;
    TutorialStepOverlay::ClearOpenFlag();
}

void QuestManager::DropRunningLine() {
    StopRoutine(_nextStep);
    if (tutorialStepOverlay && tutorialStepOverlay->Object().IsActiveSelf()) tutorialStepOverlay->Hide();
    ClearRunningFlags();
}

void QuestManager::StartLine(QuestLine::Index line, bool startRightAway) {
    Steps steps;
    for (const QuestData& step : table->lines.at(line)) steps.push_back(&step);
    StartQuestLine(line, std::move(steps), startRightAway);
}

void QuestManager::StartQuestLine(int questLineIndex, Steps questLine, bool startRightAway) {
    if (IsQuestLineComplete(questLineIndex)) return;
    DropRunningLine();
    if (questLineIndex == QuestLine::SPINWHEEL || questLineIndex == QuestLine::SHOP) {
        ShopDialog::currentTab = ShopDialog::Tabs::MAIN;
    }
    Game::Controller().StartProgressionMilestoneCooldown();
    AnalyticsManager::LogTutorialProgression(QuestlineNameByIndex(questLineIndex), false);
    SetNewTutorialData(std::move(questLine));
    if (!openQuests.empty()) {
        Log::Warning("QuestManager openQuests.Count > 0 while starting a new quest. Clearing...");
        openQuests.clear();
    }
    if (startRightAway) CheckForNextTutorialStep(nullptr, false);
}

void QuestManager::SetNewTutorialData(Steps newData) {
    Game::State().questItems = std::move(newData);
    Game::State().completedQuest = 0;
}

bool QuestManager::CheckForCorruptQuestData() {
    GameState* state = Game::StateOrNull();
    if (!state) {
        Log::Error("ERROR QuestManager.CheckForCorruptQuestData: GameController.Instance null.");
        return true;
    }
    if (std::ranges::all_of(state->questItems, [](const QuestData* step) { return step && step->character; })) {
        return false;
    }
    state->questItems.clear();
    DropRunningLine();
    return true;
}

bool QuestManager::CheckForNextTutorialStep(const QuestData* completedQuest, bool calledOnStartup) {
    if (CheckForCorruptQuestData()) return false;
    if (const GameState& state = Game::State(); PendingStep(state)) {
        // A new game asks twice, as it starts its line and as it looks for one to resume.
        StopRoutine(_nextStep);
        _nextStep = StartRoutine(DelayNextTutorialStep(state.completedQuest, calledOnStartup));
        return true;
    }

    const QuestData* lastStep = calledOnStartup ? nullptr : completedQuest;
    if (lastStep) {
        CompleteQuestLine(lastStep->completesQuestLineIndex, PaysReward(*lastStep) ? &lastStep->reward : nullptr);
    } else if (!calledOnStartup) {
        Log::Error("ERROR QuestManager.CheckForNextTutorialStep: completedQuest null");
    }
    Log::Info("no quest items");
    tutorialRunning = false;
    return false;
}

Routine QuestManager::DelayNextTutorialStep(int index, bool calledOnStartup) {
    const QuestData* step = Game::State().questItems.at(index);
    if (calledOnStartup && !step->openOnStartup) {
        Game::State().questItems.clear();
        ClearRunningFlags();
        co_return;
    }
    // A touch that slipped through before the step shows could undo what it builds on, or open a dialog over its
    // target. That goes for a line's first step as much as for the steps between. The overlay is not made yet when
    // the game scene starts its first line, and then no touch can come.
    if (tutorialStepOverlay) tutorialStepOverlay->ShowBlockingOnly();
    co_await NextFrame();
    tutorialStepOverlay->Show();
    tutorialStepOverlay->SetItem(step);
    if (step->completesQuestLineIndex == QuestLine::START) {
        startTutorialRunning = true;
        letSpecialEggSpawn = false;
    }
    tutorialRunning = true;
}

void QuestManager::OnStepComplete(const QuestData& completedStep) {
    AnalyticsManager::LogTutorialStepComplete(completedStep.title);
    if (PendingStep(Game::State()) != &completedStep) return CountReplacedStep(completedStep);
    tutorialStepOverlay->Hide();
    ++Game::State().completedQuest;
    CheckForNextTutorialStep(&completedStep, false);
}

/// The tap that did this step also started another line. A line that it has finished need not be taught again.
void QuestManager::CountReplacedStep(const QuestData& step) {
    const int line = step.completesQuestLineIndex;
    if (!QuestLine::Find(line) || &table->lines.at(line).back() != &step || IsQuestLineComplete(line)) return;
    MarkComplete(line);
    // Without its dialog, which would stand in the new line's way.
    if (PaysReward(step)) Game::Controller().AddMoney(step.reward);
}

void QuestManager::CompleteQuestLine(int index, const MoneyValue* reward) {
    MarkComplete(index);
    tutorialRunning = false;
    Game::State().completedQuest = Count(Game::State().questItems);
    // First, so that a line that has been held back does not start under the reward's dialog.
    if (reward) GameController::GiveQuestLineReward(*reward);
    CheckSpecialEggDelayedQuestStatus();
    Game::Controller().StartProgressionMilestoneCooldown();
}

void QuestManager::MarkComplete(int index) {
    AnalyticsManager::LogTutorialProgression(QuestlineNameByIndex(index), true);
    const QuestLine::Info* line = FindLineOrComplain(index, "CompleteQuestLine");
    if (!line) return;
    GameState& state = Game::State();
    state.*line->complete = true;

    switch (index) {
        case QuestLine::START:
            letSpecialEggSpawn = true;
            startTutorialRunning = false;
            if (AudioController* audio = AudioController::Instance()) audio->SetMusicOn(true);
            break;
        case QuestLine::NEST_UPGRADES: upgradeNestTutorialRunning = false; break;
        case QuestLine::NEW_EGG: newEggTutorialRunning = false; break;
        case QuestLine::KITCHEN_SPECIAL_READY:
            state.kitchenSpecialBlockedTutorial = true;
            state.kitchenUnlockedTutorial = true;
            kitchenSpecialReadyTutorialRunning = false;
            if (PlayView* play = PlayView::Instance()) play->ResumeNormalSpecialEggActions();
            if (RoomSpecialManager* specials = RoomSpecialManager::Instance()) specials->KitchenSetShortSpecialTimer();
            break;
        default: break;
    }
}

bool QuestManager::IsQuestLineComplete(int index) const {
    const QuestLine::Info* line = FindLineOrComplain(index, "IsQuestLineComplete");
    return line && Game::State().*line->complete;
}

std::string_view QuestManager::QuestlineNameByIndex(int index) {
    const QuestLine::Info* line = FindLineOrComplain(index, "QuestlineNameByIndex");
    return line ? line->name : "invalid";
}

bool QuestManager::IsTutorialWithGivenIndexRunning(int givenQuestLineIndex) {
    if (!tutorialRunning) return false;
    const Steps& steps = Game::State().questItems;
    return !steps.empty() && steps.front() && steps.front()->completesQuestLineIndex == givenQuestLineIndex;
}

bool QuestManager::IsSpecialEggQuestDone() {
    const QuestManager* quests = Instance();
    return !quests || quests->IsQuestLineComplete(QuestLine::SPECIAL_EGG);
}

}  // namespace henvale
