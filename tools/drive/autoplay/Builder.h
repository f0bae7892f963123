#pragma once

#include "drive/autoplay/Activity.h"

namespace henvale {

/// Spends the coins on hens, nest levels and rooms, always on what is cheapest for what it brings.
class Builder final : public Activity {
public:
    using Activity::Activity;

    bool Act() override;

private:
    void NoteRooms();
    bool ConsiderLockedRoom();
    bool FillEmptyNest();
    bool UpgradeNests();
    /// Notes a nest's stars, and what its button offers.
    std::optional<Wish> Appraise(int slot);
    bool PursueBestWish();

    /// Short shopping trips would leave no time for the hens.
    Habit _trip{10};
};

}  // namespace henvale
