#pragma once

#include "core/data/AbilityData.h"
#include "platform/math/Vec2.h"

namespace henvale {

class AbilityItem;
struct Room;

/// What the abilities do to the farm.
class AbilityEffects {
public:
    /// True when the ability took effect, and so costs a charge; the effect then ends the button's cooldown, at once
    /// or when its time is up. On false nothing has changed.
    static bool CreateAbilityEffect(AbilityItem& item, const AbilityData* effectData, Vec2 abilityStartPosition);
    /// Starts the ability on every occupied nest of that room, shown or not.
    static void UseGenericAbilityInRoom(const Room& room, const AbilityData& abilityData);
    /// Whether a timed effect of that kind runs; for `RANDOM`, whether any does.
    static bool IsRunning(AbilityData::Effect effect);
};

}  // namespace henvale
