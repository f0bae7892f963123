#pragma once

#include <optional>
#include <span>

#include "platform/math/Rect.h"

namespace henvale {

/// Where the farmer and his speech box go: clear of the step's target, and of as much as can be of what the step
/// is about. A pure function of the screen, so that it can be tried on any layout.
namespace SpeechPanelPlacement {

enum class FarmerSide { LEFT, RIGHT, HIDDEN };

/// The box spans the screen's middle; the farmer stands on its upper edge, off its centre.
struct Shape {
    Vec2 box;
    Vec2 farmer;
    /// From the box's centre to the farmer's, to the left; the other side mirrors it.
    float farmerOffset = 0;
    /// How far the farmer's feet are tucked behind the box.
    float farmerTuck = 0;
    /// How far the name badge and the tail reach above the box.
    float overhang = 0;
    /// Kept free at the screen's edges.
    float margin = 0;
};

/// Something on the screen to leave in sight, and how much it matters per unit of area covered.
struct Subject {
    Rect rect;
    float weight = 1;
};

/// The heights between which the farmer and his box must stay.
struct Band {
    float bottom = 0;
    float top = 0;
};

struct Placement {
    float boxBottom = 0;
    FarmerSide farmer = FarmerSide::LEFT;

    bool operator==(const Placement&) const = default;
};

/// The box's rectangle and the farmer's (empty when he is hidden) for a placement.
Rect BoxRect(const Shape& shape, Vec2 screen, const Placement& placement);
Rect FarmerRect(const Shape& shape, Vec2 screen, const Placement& placement);

/// What a placement covers, with a little for straying from `preferred`.
float Cost(const Shape& shape, Vec2 screen, std::span<const Subject> subjects, const Placement& preferred,
           const Placement& placement);

/// The least costly placement within `band`, or the whole screen without one. `current` is kept unless another is
/// clearly better, so that the farmer does not hop about as the farm moves under him.
Placement Choose(const Shape& shape, Vec2 screen, std::span<const Subject> subjects, const Placement& preferred,
                 std::optional<Placement> current = {}, std::optional<Band> band = {});

}  // namespace SpeechPanelPlacement

}  // namespace henvale
