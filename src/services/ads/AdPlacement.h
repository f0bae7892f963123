#pragma once

#include <string_view>

/// The ids under which dialogs ask for a rewarded video. Each belongs to one dialog, which is told the outcome.
namespace henvale::AdPlacement {

inline constexpr std::string_view PROFIT_BOOST = "profitBoostHoursReward";
inline constexpr std::string_view OFFLINE_EARNINGS = "offlineEarningsDoubleReward";
inline constexpr std::string_view SPIN_WHEEL = "spinwheelSpinsReward";
inline constexpr std::string_view FREE_HARD_MONEY = "freeGreenMoneyReward";
inline constexpr std::string_view DOUBLE_MISSION_TIME = "doubleMissionTimeReward";
inline constexpr std::string_view PRESTIGE_BOOST = "prestigeBoostReward";
inline constexpr std::string_view COLLECT_REWARD = "collectRewardDoubleReward";
inline constexpr std::string_view TIMED_GIFT = "timedgiftprofitboostad";

/// The way to the dialog that owns a placement.
struct Owner {
    std::string_view placementId;
    /// False when the dialog is gone, so that the reward could not be given.
    bool (*giveReward)();
    void (*reportFailure)();
};

/// Null for an unknown id.
const Owner* FindOwner(std::string_view placementId);

}  // namespace henvale::AdPlacement
