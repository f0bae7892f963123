/*
 * Binds one list row to a task definition and its saved record, draws their state and pays the
 * reward on a press. `SetItem` looks up the record and then calls `UpdateUI`, which refuses to
 * draw if either half is missing. A press goes through a cooldown and then either collects or
 * explains that the task is unfinished. Rows of other kinds can override the virtual steps and
 * reuse the protected helpers, passing their own class name for the messages.
 */
#include "progression/tasks/TaskListItemBehavior.h"

#include "core/controller/Game.h"
#include "platform/animation/Animator.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "progression/tasks/TaskManager.h"
#include "progression/tasks/TasksDialog.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"
#include "ui/dialogs/ErrorDialog.h"
#include "ui/effects/EffectController.h"
#include "ui/effects/TransformPulse.h"
#include "ui/hud/LoadBar.h"
#include "ui/widgets/ButtonSkin.h"

namespace henvale {

namespace {

constexpr double PRESS_COOLDOWN_SECONDS = 2;

void ReportError(const std::string& message) {
    Log::Error("{}", message);
    ErrorDialog::Error(message);
}

}  // namespace

void TaskListItemBehavior::RemoveRows(SceneObject& container) {
    for (SceneObject* row : container.Children()) {
        // Children without this component are left in the container.
        if (row->Get<TaskListItemBehavior>()) row->DestroyImmediate();
    }
}

// A null definition or an unknown id leaves `task` null. `UpdateUI` then reports it and leaves the
// row as it was.
void TaskListItemBehavior::SetItem(const TaskData* data) {
    item = data;
    task = data ? TaskManager::Instance()->GetTaskWithId(data->taskId) : nullptr;
    UpdateUI();
}

bool TaskListItemBehavior::HasTask(std::string_view className) const {
    if (item && task) return true;
    // The definition is named first, so when both are missing the message speaks of the item.
    ReportError(fmt::format("ERROR {}.UpdateUI: {} null", className, item ? "task" : "item"));
    return false;
}

void TaskListItemBehavior::UpdateUI() {
    if (!HasTask("TaskListItemBehavior")) return;
    ShowProgress();
    if (taskRewardLabel) taskRewardLabel->SetText(item->rewardValue.ToString());

    SceneObject& button = collectButton->Object();
    // The tag has to be reset as well as set, or the goal tooltip could still find a button with
    // nothing to collect.
    button.tag = task->taskComplete ? READY_TAG : "Untagged";
    button.Get<ButtonSkin>()->SetMuted(!task->taskComplete);
    button.Get<TransformPulse>()->SetEnabled(task->taskComplete);
    // A pulse that is switched off part-way could leave the button at an odd size, so the scale is
    // put back to 1.
    if (!task->taskComplete) button.scale = Vec2::All(1);
    // Runs last, so an override has the final say over what the shared steps have drawn.
    HandleTaskTypeInUpdateUI();
}

// Leaves the skin, the pulse and the tag to `UpdateUI`, so a row whose button is only a sign can
// call this alone. The optional parts are skipped when null.
void TaskListItemBehavior::ShowProgress() {
    taskTitleLabel->SetText(task->title);
    taskIcon->sprite = item->taskSprite;
    if (progressBar) progressBar->SetProgress(task->GetProgress());
    if (completeHighlight) completeHighlight->SetActive(task->taskComplete);
    collectButton->Object().Get<Animator>()->SetBool("Complete", task->taskComplete);
    EffectController::Instance()->SetMaskedGlow(collectButtonImage, task->taskComplete);
}

void TaskListItemBehavior::HandleTaskTypeInUpdateUI() {
    taskProgressLabel->SetText(task->taskComplete ? "Ready to be collected!" : ProgressText());
}

std::string TaskListItemBehavior::ProgressText() const {
    return TaskManager::TaskIntegerFormat(task->currentLevel) + " / " + TaskManager::TaskIntegerFormat(task->numLevels);
}

void TaskListItemBehavior::OnTaskPressed() {
    if (_taskOnCooldown || !task) return;
    // Started before the branch, so the cooldown covers the explanation as well as the payment.
    StartRoutine(TaskCooldown());
    if (task->taskComplete) {
        CollectReward();
        EffectController::Instance()->SpawnCurrencyParticles(item->rewardValue, collectButton->Object());
        PlaySound(completeTaskSound);
    } else {
        collectRewardInfoAnim->Object().SetActive(true);
        collectRewardInfoAnim->SetTrigger("Show");
        PlaySound(notCompleteSound);
    }
}

Routine TaskListItemBehavior::TaskCooldown() {
    // Blocks presses until the routine ends. `OnEnable` clears the flag too, so a row hidden
    // during the cooldown takes presses again once it is shown.
    const ScopedFlag blocked(_taskOnCooldown);
    co_await Seconds(PRESS_COOLDOWN_SECONDS);
}

// The null test must come first, since the others read the task. An unfinished task is only
// logged, while a missing task or a second collection also opens the error dialog.
bool TaskListItemBehavior::CanCollect(std::string_view className) const {
    if (!task) {
        ReportError(fmt::format("ERROR {}.CollectReward: task is null.", className));
        return false;
    }
    if (!task->taskComplete) {
        Log::Warning("WARNING {}.CollectReward: Tried to collect reward while task wasn't complete yet. taskId: {}",
                     className, task->taskId);
        return false;
    }
    if (task->taskRewardCollected) {
        const std::string warning = fmt::format(
            "WARNING {}.CollectReward: Tried to collect reward when it was collected already. taskId:", className);
        Log::Warning("{} {}", warning, task->taskId);
        ErrorDialog::Error(warning + std::to_string(task->taskId));
        return false;
    }
    return true;
}

void TaskListItemBehavior::CollectReward() {
    if (!CanCollect("TaskListItemBehavior")) return;
    Game::Controller().AddMoney(item->rewardValue);
    const std::string type(EnumName(item->taskType));
    AnalyticsManager::LogGainHardCurrencyEvent(item->rewardValue.amount, "Task_" + type);
    AnalyticsManager::LogTaskFinished(type, item->orderInTaskStack);
    // This mark is what makes `CanCollect` refuse a second payment, so it has to be set on each
    // path that pays.
    task->taskRewardCollected = true;
    // The refresh is put off because `OnTaskPressed` still uses this row's item and button after
    // this method returns.
    if (TasksDialog* dialog = TasksDialog::Instance()) dialog->UpdateListSoon();
}

}  // namespace henvale
