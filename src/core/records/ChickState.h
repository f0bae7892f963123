#pragma once

#include "platform/device/DateTime.h"

namespace henvale {

/// Where a chicken is in its life. Its nest drives these fields.
struct ChickState {
    bool processing = false;
    bool sleeping = false;
    bool eggState = true;
    float stressProgress = 0;
    float hatchProgress = 0;
    /// Local time. It is saved as the wall clock reads, so it comes back without a kind.
    DateTime lastTapTime;
};

}  // namespace henvale
