#pragma once

#include "drive/autoplay/Activity.h"

namespace henvale {

/// The everyday work: taps the finest hens, sells the eggs, and goes round the other rooms to keep them awake. It
/// always finds something to do.
class Farmhand final : public Activity {
public:
    using Activity::Activity;

    bool Act() override;

private:
    /// The nests of the room shown that have a hen or an egg in them.
    std::vector<int> OccupiedSlots() const;
    bool DoRound(const std::vector<int>& slots);
    bool TapFinestHen(std::vector<int> slots);
    SceneObject* Nest(int slot) const { return Look().Find("Nest" + std::to_string(slot)); }
    bool IsOverdue(int room) const;

    Habit _sale{8};
    int _roundTaps = 0;
    int _taps = 0;
};

}  // namespace henvale
