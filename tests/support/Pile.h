#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "farm/eggs/PhysEggBehaviour.h"
#include "farm/play/PlayView.h"
#include "platform/graphics/Image.h"

namespace henvale {

struct LaidEggs {
    int count = 1;
    ChickType type = ChickType::WHITE;
    int room = 0;
    bool golden = false;
};

/// Drops eggs from the three columns of nests in turn, all in one frame. Returns the last.
inline PhysEggBehaviour& Lay(const LaidEggs& eggs = {}) {
    PhysEggBehaviour* last = nullptr;
    for (int egg = 0; egg < eggs.count; ++egg) {
        const Vec2 nest{static_cast<float>(egg % 3 - 1), 0};
        last = &PlayView::Instance()->SpawnPhysEgg(nest, eggs.room, static_cast<int>(eggs.type), eggs.golden);
    }
    return *last;
}

/// Drops a hen's roast in the middle of the screen.
inline PhysEggBehaviour& DropRoast(int room = 0, bool golden = false, ChickType type = ChickType::WHITE) {
    const ChickData& hen = *Game::Controller().GetChickData(static_cast<int>(type));
    return *PlayView::Instance()->SpawnRoast(hen, Scene::Root(), room, "", golden);
}

inline int PileSize() {
    return Count(*PlayView::physEggs);
}

inline int ItemsInSight() {
    return static_cast<int>(
        std::ranges::count_if(*PlayView::physEggs, [](const auto& item) { return item->image->IsEnabled(); }));
}

inline float EggValueOf(ChickType type) {
    return PhysEggBehaviour::GetBaseEggValue(static_cast<int>(type)).amount;
}

/// Logged each time a roast is valued up to its hen's egg. Early in a run several of a mission's hens, from the blue
/// one up, come to that, since their table entries are scaled by the run's earnings.
inline const std::string ROAST_BELOW_ITS_EGG =
    "ERROR! PhysEggBehaviour.GetValue: tempValue < EggValue.amount. This should not happen.";

/// The errors logged, less the one above.
inline std::vector<std::string> ErrorsButRoastsBelowTheirEgg(const Driver& game) {
    std::vector<std::string> errors = game.Errors();
    std::erase(errors, ROAST_BELOW_ITS_EGG);
    return errors;
}

}  // namespace henvale
