#include "progression/tutorial/SpeechPanelPlacement.h"

#include <algorithm>
#include <cmath>

namespace henvale::SpeechPanelPlacement {

namespace {

/// The boxes tried lie this far apart.
constexpr float STEP = 8;
/// What straying from the preferred place costs, per unit of height: a few hundred units cost about as much as
/// covering a word.
constexpr float STRAYING = 20;
/// A farmer turned the other way, and one left out, in units of area covered.
constexpr float MIRRORING = 1500;
constexpr float HIDING = 150000;
/// How much better another placement must be before the panel moves.
constexpr float HOLDING = 4000;
constexpr float HOLDING_SHARE = 0.05f;

float Covered(const Rect& by, std::span<const Subject> subjects) {
    if (by.IsEmpty()) return 0;
    float cost = 0;
    for (const Subject& subject : subjects) cost += subject.weight * by.Intersection(subject.rect).Area();
    return cost;
}

/// Both the farmer and the box fit in the band.
bool Fits(const Shape& shape, Vec2 screen, const Band& band, const Placement& placement) {
    const Rect farmer = FarmerRect(shape, screen, placement);
    const float top = farmer.IsEmpty() ? BoxRect(shape, screen, placement).max.y : farmer.max.y;
    return placement.boxBottom >= band.bottom + shape.margin && top <= band.top - shape.margin;
}

}  // namespace

Rect BoxRect(const Shape& shape, Vec2 screen, const Placement& placement) {
    const Vec2 bottomCentre{screen.x / 2, placement.boxBottom};
    return {bottomCentre - Vec2{shape.box.x / 2, 0},
            bottomCentre + Vec2{shape.box.x / 2, shape.box.y + shape.overhang}};
}

Rect FarmerRect(const Shape& shape, Vec2 screen, const Placement& placement) {
    if (placement.farmer == FarmerSide::HIDDEN) return {};
    const float side = placement.farmer == FarmerSide::LEFT ? -1 : 1;
    const Vec2 feet{screen.x / 2 + side * shape.farmerOffset, placement.boxBottom + shape.box.y - shape.farmerTuck};
    return {feet - Vec2{shape.farmer.x / 2, 0}, feet + Vec2{shape.farmer.x / 2, shape.farmer.y}};
}

float Cost(const Shape& shape, Vec2 screen, std::span<const Subject> subjects, const Placement& preferred,
           const Placement& placement) {
    float cost = Covered(BoxRect(shape, screen, placement), subjects);
    cost += Covered(FarmerRect(shape, screen, placement), subjects);
    cost += STRAYING * std::abs(placement.boxBottom - preferred.boxBottom);
    if (placement.farmer != preferred.farmer) cost += placement.farmer == FarmerSide::HIDDEN ? HIDING : MIRRORING;
    return cost;
}

Placement Choose(const Shape& shape, Vec2 screen, std::span<const Subject> subjects, const Placement& preferred,
                 std::optional<Placement> current, std::optional<Band> band) {
    const Band within = band.value_or(Band{0, screen.y});
    const auto fits = [&](const Placement& placement) { return Fits(shape, screen, within, placement); };
    const auto cost = [&](const Placement& placement) { return Cost(shape, screen, subjects, preferred, placement); };
    Placement best = preferred;
    float bestCost = fits(best) ? cost(best) : INFINITY;
    for (const FarmerSide farmer : {FarmerSide::LEFT, FarmerSide::RIGHT, FarmerSide::HIDDEN}) {
        for (float bottom = within.bottom + shape.margin; bottom + shape.box.y <= within.top - shape.margin;
             bottom += STEP) {
            const Placement placement{bottom, farmer};
            if (!fits(placement)) continue;
            if (const float c = cost(placement); c < bestCost) {
                best = placement;
                bestCost = c;
            }
        }
    }
    if (current && fits(*current)) {
        const float currentCost = cost(*current);
        if (currentCost - bestCost < std::max(HOLDING, HOLDING_SHARE * currentCost)) return *current;
    }
    return best;
}

}  // namespace henvale::SpeechPanelPlacement
