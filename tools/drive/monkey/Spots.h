#pragma once

#include <string>
#include <vector>

#include "platform/math/Vec2.h"

namespace henvale {

/// A place where a finger reaches a control, which may be a disabled one.
struct Spot {
    std::string control;
    Vec2 point;
};

/// One spot for each control whose middle is uncovered, and one for what a tutorial points at. It reads no labels, so
/// it costs far less than a `Sight`.
std::vector<Spot> FindSpots();

}  // namespace henvale
