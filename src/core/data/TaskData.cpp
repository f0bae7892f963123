/*
 * Converts between chicken codes, task specifications and the words for them. One table serves
 * both directions: a code is a row's position, found by index one way and by search the other.
 */
#include "core/data/TaskData.h"

#include <algorithm>

#include "core/data/Rows.h"

namespace henvale {
namespace {

using Specification = TaskData::TaskSpecification;

// A row's position is its chicken code, so rows must not be reordered. Code 5 is SILVER, whose
// enumerator value is 7, while code 6 is GOLDEN with value 6; no fixed offset would convert them.
struct Colour {
    Specification specification;
    const char* name;
};

/// By chicken code.
constexpr std::array<Colour, 11> COLOURS{{
    {Specification::WHITE, "white"},
    {Specification::GREEN, "green"},
    {Specification::BROWN, "brown"},
    {Specification::BLUE, "blue"},
    {Specification::RED, "red"},
    {Specification::SILVER, "silver"},
    {Specification::GOLDEN, "golden"},
    {Specification::PLATINUM, "platinum"},
    {Specification::EMERALD, "emerald"},
    {Specification::RUBY, "ruby"},
    {Specification::DIAMOND, "diamond"},
}};

}  // namespace

Specification TaskData::GetTaskSpecificationById(int chickenId) {
    const Colour* colour = RowAt(COLOURS, chickenId);
    return colour ? colour->specification : Specification::NONE;
}

int TaskData::ChickenCodeOf(Specification specification) {
    // NONE and the two specifications that name no colour have no row, so the search ends in -1.
    const auto colour = std::ranges::find(COLOURS, specification, &Colour::specification);
    return colour == COLOURS.end() ? -1 : static_cast<int>(colour - COLOURS.begin());
}

std::string TaskData::ChickenColorAsString(int chickenId) {
    const Colour* colour = RowAt(COLOURS, chickenId);
    return colour ? colour->name : "none";
}

std::string TaskData::ChickenColorAsStringFromSpecification() const {
    // A specification without a colour passes -1 on and comes out as "none".
    return ChickenColorAsString(ChickenCodeOf(taskSpecification));
}

std::string TaskData::TaskTypeAsString() const {
    using enum TaskType;
    switch (taskType) {
        case DAILY_GIFT: return "daily gift";
        case GOLD: return "gold";
        case CHICKEN:
        // Both chicken tasks share one word, so the text cannot tell them apart.
        case BUY_CHICKEN: return "chicken";
        case EGG_SALES: return "egg";
        case ROOM: return "room";
        case SPECIAL_MISSION: return "mission";
        case ROASTS: return "roast";
    }
    // Reached only by a value that is no enumerator, since the switch covers them all.
    return "invalid tasktype";
}

}  // namespace henvale
