#pragma once

#include <string>

#include "core/data/EnumNames.h"
#include "core/data/HSVColor.h"
#include "core/records/MoneyValue.h"

namespace henvale {

/// The colours in the order of the chicken table, so a value is also a row index and a task's chicken code.
enum class ChickType { WHITE, GREEN, BROWN, BLUE, RED, SILVER, GOLDEN, PLATINUM, EMERALD, RUBY, DIAMOND };

/// One type of chicken.
struct ChickData {
    using ChickType = henvale::ChickType;
    enum class ShimmeringType { NONE, METAL, GEM, SUPERIOR };

    std::string title;
    std::string description;
    /// The names of the templates of the chicken and of its roast.
    std::string chickTemplate;
    std::string roastTemplate;
    MoneyValue basePrice;
    MoneyValue eggValue;
    float goldenRoastChance = 0.01f;
    float extraGoldenEggChance = 0;
    /// How long it stays awake without a tap.
    float sleepDelayMinutes = 0;
    /// Seconds per egg.
    float layEggFreq = 0;
    /// Seconds to hatch.
    float eggStateDuration = 0;
    int lockedUntilRoomIndexAtLeast = 0;
    ShimmeringType shimmeringType = ShimmeringType::NONE;
    HSVColor hsvColor;
    ChickType chickType = ChickType::WHITE;
    int databaseIndex = 0;
};

constexpr auto EnumNames(ChickType) {
    return std::array{"WHITE",  "GREEN",    "BROWN",   "BLUE", "RED",    "SILVER",
                      "GOLDEN", "PLATINUM", "EMERALD", "RUBY", "DIAMOND"};
}

constexpr auto EnumNames(ChickData::ShimmeringType) {
    return std::array{"NONE", "METAL", "GEM", "SUPERIOR"};
}

}  // namespace henvale
