#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace henvale {

class Animator;
class Button;
class Image;
class LoadBar;
class Text;
struct AudioEventData;
struct Task;
struct TaskData;

/// One task in a list: it shows the progress, and pays the reward when pressed.
class TaskListItemBehavior : public Component {
public:
    /// The collect button's tag while there is something to collect. The goal tooltip looks for it.
    static constexpr const char* READY_TAG = "TaskReadyToCollect";

    const TaskData* item = nullptr;
    Task* task = nullptr;

    Handle<Text> taskTitleLabel;
    Handle<Text> taskProgressLabel;
    /// Optional.
    Handle<Text> taskRewardLabel;
    Handle<Image> taskIcon;
    /// Optional.
    Handle<LoadBar> progressBar;
    /// Optional: shown while the task is complete.
    Handle<SceneObject> completeHighlight;
    /// Its object has an `Animator` with the flag "Complete" and, unless it is only a sign, a pulse and a skin.
    Handle<Button> collectButton;
    /// Glows while the task is complete.
    Handle<Image> collectButtonImage;
    /// Explains, on its trigger "Show", that the task is not done yet.
    Handle<Animator> collectRewardInfoAnim;
    const AudioEventData* completeTaskSound = nullptr;
    const AudioEventData* notCompleteSound = nullptr;

    virtual void OnTaskPressed();
    virtual void CollectReward();
    virtual void SetItem(const TaskData* data);
    virtual void UpdateUI();

    /// Destroys the rows in a list.
    static void RemoveRows(SceneObject& container);

protected:
    void OnEnable() override { _taskOnCooldown = false; }

    virtual void HandleTaskTypeInUpdateUI();

    /// Reports a missing definition or record under the name of the row's class.
    bool HasTask(std::string_view className) const;
    /// The title, the icon, the bar and the look of the collect button.
    void ShowProgress();
    /// Such as "250 / 1.0k".
    std::string ProgressText() const;
    /// Logs why not, under the name of the row's class.
    bool CanCollect(std::string_view className) const;

private:
    Routine TaskCooldown();

    bool _taskOnCooldown = false;
};

}  // namespace henvale
