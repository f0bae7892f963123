#pragma once

#include <string_view>

namespace henvale {

struct GameState;

/// The tutorial lines. A line's number is its index everywhere: in its steps, in the table and in the manager.
namespace QuestLine {

enum Index : int {
    START,
    CLICK_ALL,
    NEST_UPGRADES,
    UPGRADES,
    SHOP,
    SPECIAL_EGG,
    ROOMS,
    TASKS,
    PRESTIGE,
    NEW_EGG,
    KITCHEN_UNLOCKED,
    KITCHEN_SPECIAL_READY,
    KITCHEN_SPECIAL_BLOCKED,
    GOLDEN_EGG,
    CHICK_HUNT,
    AD_BOOST,
    CHICKENS_GO_BOOM,
    EGG_COOKER,
    DOUBLE_CASH_DEAL,
    STARTER_PACKS,
    LIMITED_TIME_PACKS,
    SPINWHEEL,
    SLEEPING_CHICKENS,
    LABORATORY_UNLOCKED,
    ABILITY_HATCH_SPEED,
    ABILITY_PROFITS,
    ABILITY_RELAXED,
    ABILITY_MASS_MUTATION,
    IMPROVED_BARN,
    UPGRADE_BUY_BUTTON,
    ROOM_MANAGER,
    COUNT
};

struct Info {
    /// Names the line in analytics and in tutorials.json.
    std::string_view name;
    bool GameState::*complete;
};

/// Null for an invalid index.
const Info* Find(int index);

}  // namespace QuestLine

}  // namespace henvale
