/*
 * Draws one task's progress as a filled bar with a matching background tint, and does nothing
 * while no task is set.
 */
#include "progression/daily/QuestTaskProgressItemBehavior.h"

#include "core/records/Task.h"
#include "platform/controls/Slider.h"
#include "platform/graphics/Image.h"
#include "ui/format/Utility.h"

namespace henvale {

void QuestTaskProgressItemBehavior::SetSliderProgress(int progress) {
    backgroundImage->color = progress < FULL ? normalColor : completeColor;
    progressSlider->SetValue(static_cast<float>(progress));
}

void QuestTaskProgressItemBehavior::SetTaskImage(Sprite sprite) {
    taskImage->sprite = sprite;
}

void QuestTaskProgressItemBehavior::UpdateItemProgress() {
    if (!currentTask) return;
    // A finished task fills the bar whatever its measured share; otherwise 0.426 rounds to 43,
    // where a bare cast would give 42.
    SetSliderProgress(
        currentTask->taskComplete ? FULL : static_cast<int>(Utility::Round(currentTask->GetProgress() * FULL, 0)));
}

}  // namespace henvale
