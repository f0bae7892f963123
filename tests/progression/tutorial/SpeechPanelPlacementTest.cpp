#include "progression/tutorial/SpeechPanelPlacement.h"

#include <gmock/gmock.h>

namespace henvale {
namespace {

using namespace SpeechPanelPlacement;

constexpr Vec2 SCREEN{720, 1280};
const Shape SHAPE{.box = {688, 252}, .farmer = {289, 323}, .farmerOffset = 196, .farmerTuck = 26, .margin = 12};
constexpr Band LOWER_HALF{0, 640};
constexpr Band UPPER_HALF{640, 1280};

/// The farmer and his box, from the bottom of the one to the top of the other.
Band Extent(const Placement& placement) {
    const Rect box = BoxRect(SHAPE, SCREEN, placement);
    const Rect farmer = FarmerRect(SHAPE, SCREEN, placement);
    return {box.min.y, farmer.IsEmpty() ? box.max.y : farmer.max.y};
}

TEST(SpeechPanelPlacement, KeepsToTheBandItIsGivenThoughWhatItCoversLiesThere) {
    // A wide row of words right across the lower half, where the panel would rather be.
    const Subject words[] = {{{{0, 100}, {720, 600}}, 40}};
    const Placement below{.boxBottom = 12};

    const Placement free = Choose(SHAPE, SCREEN, words, below);
    EXPECT_GE(Extent(free).bottom, 600) << "with no band it leaves the words in sight";

    for (const Band band : {LOWER_HALF, UPPER_HALF}) {
        // Also when it stood outside the band before.
        for (const std::optional<Placement> current : {std::optional<Placement>{}, std::optional{free}}) {
            const Band extent = Extent(Choose(SHAPE, SCREEN, words, below, current, band));
            EXPECT_GE(extent.bottom, band.bottom + SHAPE.margin) << band.bottom;
            EXPECT_LE(extent.top, band.top - SHAPE.margin) << band.bottom;
        }
    }
}

}  // namespace
}  // namespace henvale
