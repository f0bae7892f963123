#pragma once

#include <string>

namespace henvale {

struct TaskData;

/// The progress of one standing task or of one task of a daily quest.
struct Task {
    /// The row of its definition: in `dailyQuestTasks` for a daily-quest task, otherwise in `taskDataObjects`.
    int taskId = 0;
    bool taskComplete = false;
    bool taskRewardCollected = false;
    /// The chicken code of a chicken task, otherwise -1.
    int chickenId = -1;
    std::string title;
    /// The progress so far, and the target.
    int currentLevel = 0;
    int numLevels = 0;
    bool isDailyQuestTask = false;

    Task() = default;
    explicit Task(const TaskData& data);

    /// Takes the target, chicken and title afresh from its own definition. Progress and flags stay.
    void UpdateData(const TaskData& data);

    /// Both tell the task's manager when the target is reached, and return whether the task is complete.
    bool AddToProgress(int levelsToAdd);
    /// A level below the target reopens a task whose reward has not been collected.
    bool SetProgress(int toLevel, bool calledFromTasksView);

    /// From 0 to 1.
    float GetProgress() const;

private:
    void UpdateTitle(const TaskData& data);
    void MoveTo(int level, bool setProgress, bool calledFromTasksView);
};

}  // namespace henvale
