// The lines that start only under conditions. Starting a line drops all running flags, so a starter raises its own
// afterwards; the first step is not shown before the next frame.

#include "core/controller/Game.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "progression/tutorial/QuestManager.h"

namespace henvale {

namespace {

constexpr int LAST_STARTER_PACK = 1;
constexpr int LAST_LIMITED_TIME_PACK = 3;

}  // namespace

void QuestManager::StartNestUpgradesTutorial() {
    constexpr auto LINE = QuestLine::NEST_UPGRADES;
    if (IsTutorialWithGivenIndexRunning(LINE) || IsQuestLineComplete(LINE)) return;
    StartLine(LINE);
    upgradeNestTutorialRunning = true;
}

void QuestManager::StartSpecialEggTutorial() {
    if (!PlayView::IsOnTop()) return Log::Warning("StartSpecialEggQuest called but PlayView is not on top.");
    StartLine(QuestLine::SPECIAL_EGG);
    PlayView::startDelayedEggQuest = false;
}

bool QuestManager::StartNewEggTutorial() {
    if (!Game::StateOrNull() || IsQuestLineComplete(QuestLine::NEW_EGG)) return false;
    StartLine(QuestLine::NEW_EGG);
    newEggTutorialRunning = true;
    return true;
}

void QuestManager::StartKitchenSpecialReadyTutorial() {
    if (IsQuestLineComplete(QuestLine::KITCHEN_SPECIAL_READY) || kitchenSpecialReadyTutorialRunning) return;
    if (tutorialRunning && !IsTutorialWithGivenIndexRunning(QuestLine::KITCHEN_SPECIAL_BLOCKED)) return;
    StartLine(QuestLine::KITCHEN_SPECIAL_READY);
    kitchenSpecialReadyTutorialRunning = true;
}

void QuestManager::StartKitchenSpecialBlockedTutorial() {
    if (!tutorialRunning) StartLine(QuestLine::KITCHEN_SPECIAL_BLOCKED);
}

void QuestManager::StartGoldenEggTutorial() {
    delayedGoldenEggTutorial = false;
    StartLine(QuestLine::GOLDEN_EGG);
}

void QuestManager::StartPackDealTutorialDependingOnPackDatabaseIndex(int packDatabaseIndex) {
    if (packDatabaseIndex <= LAST_STARTER_PACK) {
        StartStarterPacksTutorial();
    } else if (packDatabaseIndex <= LAST_LIMITED_TIME_PACK) {
        StartLimitedTimePacksTutorial();
    }
}

void QuestManager::CheckGoldenEggTutorialStatus(bool didGoldenEggJustSpawn) {
    if (IsQuestLineComplete(QuestLine::GOLDEN_EGG) || !(delayedGoldenEggTutorial || didGoldenEggJustSpawn)) return;
    // A line whose first step is a frame away does not count as running yet, but must not be lost to an egg.
    if (!PlayView::IsInPlainView() || _nextStep.IsRunning()) {
        delayedGoldenEggTutorial = true;
        return;
    }
    PlayView::Instance()->ChangeRoomForGoldenEggTutorial();
    StartGoldenEggTutorial();
}

void QuestManager::CheckSpecialEggDelayedQuestStatus() {
    if (!PlayView::startDelayedEggQuest || IsSpecialEggQuestDone()) return;
    if (!PlayView::IsInPlainView() || !PlayView::IsCurrentRoomUnlocked()) return;
    if (Scene::FindWithTag("SpecialEggButton")) return Instance()->StartSpecialEggTutorial();

    Log::Warning(
        "WARNING QuestManager.CheckSpecialEggDelayedQuestStatus: Tried to start Special Egg Quest delayed but "
        "couldn't find the egg in game.");
    PlayView::startDelayedEggQuest = false;
}

}  // namespace henvale
