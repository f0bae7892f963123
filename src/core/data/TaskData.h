#pragma once

#include <string>

#include "core/records/MoneyValue.h"
#include "platform/graphics/Sprite.h"

namespace henvale {

/// The definition of a standing task or of a daily-quest task.
struct TaskData {
    enum class TaskType { DAILY_GIFT, GOLD, CHICKEN, EGG_SALES, ROOM, SPECIAL_MISSION, ROASTS, BUY_CHICKEN };
    /// Golden comes before silver here, unlike in `ChickType`: convert with the functions below, never by arithmetic.
    enum class TaskSpecification {
        NONE,
        WHITE,
        GREEN,
        BROWN,
        BLUE,
        RED,
        GOLDEN,
        SILVER,
        PLATINUM,
        EMERALD,
        RUBY,
        DIAMOND,
        CURRENT_ROOM_BETTER_CHICKEN,
        SCALE_DIFFICULTY_WITH_PROGRESS
    };

    /// A row of this order or a higher one never becomes current.
    static constexpr int NEVER_CURRENT_ORDER = 9999;

    std::string title;
    /// The designers' target; the player's is `NumLevels()`.
    int numLevels = 1;
    Sprite taskSprite;
    MoneyValue rewardValue;
    TaskType taskType = TaskType::DAILY_GIFT;
    TaskSpecification taskSpecification = TaskSpecification::NONE;
    /// Its index in its table.
    int taskId = -1;
    /// The lowest uncollected one of a type is that type's current task.
    int orderInTaskStack = 0;
    bool dailyQuestTask = false;

    /// The target, scaled to the player's progress where the row asks for that.
    int NumLevels() const;
    /// The chicken code that the task asks for, or -1.
    int GetChickenId() const;

    /// `NONE` for a number that is no chicken code.
    static TaskSpecification GetTaskSpecificationById(int chickenId);
    /// The chicken code of a colour; -1 for any other specification.
    static int ChickenCodeOf(TaskSpecification specification);
    static std::string ChickenColorAsString(int chickenId);
    std::string ChickenColorAsStringFromSpecification() const;
    std::string TaskTypeAsString() const;
};

constexpr auto EnumNames(TaskData::TaskType) {
    return std::array{"DAILY_GIFT", "GOLD", "CHICKEN", "EGG_SALES", "ROOM", "SPECIAL_MISSION", "ROASTS", "BUY_CHICKEN"};
}

constexpr auto EnumNames(TaskData::TaskSpecification) {
    return std::array{"NONE",
                      "WHITE",
                      "GREEN",
                      "BROWN",
                      "BLUE",
                      "RED",
                      "GOLDEN",
                      "SILVER",
                      "PLATINUM",
                      "EMERALD",
                      "RUBY",
                      "DIAMOND",
                      "CURRENT_ROOM_BETTER_CHICKEN",
                      "SCALE_DIFFICULTY_WITH_PROGRESS"};
}

}  // namespace henvale
