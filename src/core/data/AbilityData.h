#pragma once

#include <string>

#include "core/data/EnumNames.h"
#include "platform/audio/AudioClip.h"
#include "platform/graphics/Sprite.h"

namespace henvale {

/// One consumable ability.
struct AbilityData {
    enum class EffectArea { THIS_ROOM, ALL_ROOMS, SINGLE_RANDOM_CHICKEN };
    enum class Effect {
        HATCH_SPEED,
        GOLDEN_ROAST,
        CHICKEN_UPGRADE,
        MUTATION,
        DESTRESS,
        RANDOM,
        PROFIT_BOOST,
        OMELETTE
    };
    enum class DurationTypes { PERMANENT, SECONDS };

    std::string title;
    /// A random draw gives it only once this room is unlocked.
    int lockedUntilThisRoomIndex = 0;
    AudioClip soundEffectOnUse;
    bool allowAsRandomResult = true;
    EffectArea effectArea = EffectArea::THIS_ROOM;
    Effect effect = Effect::HATCH_SPEED;
    int effectMultiplier = 2;
    /// Its index in the table.
    int abilityId = -1;
    /// Negative for an ability that acts at once.
    float abilityDurationInSeconds = -1;
    DurationTypes durationType = DurationTypes::PERMANENT;
    Sprite abilitySprite;
};

constexpr auto EnumNames(AbilityData::EffectArea) {
    return std::array{"THIS_ROOM", "ALL_ROOMS", "SINGLE_RANDOM_CHICKEN"};
}

constexpr auto EnumNames(AbilityData::Effect) {
    return std::array{"HATCH_SPEED", "GOLDEN_ROAST", "CHICKEN_UPGRADE", "MUTATION",
                      "DESTRESS",    "RANDOM",       "PROFIT_BOOST",    "OMELETTE"};
}

constexpr auto EnumNames(AbilityData::DurationTypes) {
    return std::array{"PERMANENT", "SECONDS"};
}

}  // namespace henvale
