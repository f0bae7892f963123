#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Vec2.h"

namespace henvale {

/// What a particle system emits, in canvas units, seconds and degrees (anticlockwise, 90 is up).
struct ParticleSettings {
    /// Each particle draws its own value from this: `{20, 40}`, or just `30`.
    struct Range {
        float min;
        float max;

        constexpr Range(float value) : min(value), max(value) {}
        constexpr Range(float low, float high) : min(low), max(high) {}
    };

    enum class Shape { DISC, RING, BOX };
    enum class Space {
        LOCAL,   ///< Particles move with the object.
        SCREEN,  ///< Particles stay behind when the object moves.
    };
    /// What becomes of the object once the system has played and it and those below it have died out.
    enum class WhenDone { NOTHING, DEACTIVATE, DESTROY };

    std::vector<std::string> sprites;  ///< Art ids; each particle takes one.
    std::vector<Color> colors;         ///< Each particle takes one, times the start colour. White if empty.

    // Emission
    int burst = 0;       ///< Particles at the start of each cycle.
    float rate = 0;      ///< Particles a second throughout the cycle.
    float duration = 1;  ///< Of a cycle.
    float delay = 0;     ///< Before the first cycle.
    bool loop = false;

    // Birth
    Shape shape = Shape::DISC;
    Vec2 area;  ///< The shape's width and height; a point by default.
    Range lifetime = 1;
    Range speed = 0;
    Range direction{0, 360};
    bool outwards = false;  ///< Flies away from the shape's centre, whatever `direction` says.
    Range size = 32;        ///< Of the picture's longer side.
    Range rotation = 0;

    // Life
    Range spin = 0;
    float gravity = 0;                          ///< Downwards on the screen; negative rises.
    float drag = 0;                             ///< Speed falls to a third in about 1 / drag seconds.
    float sway = 0;                             ///< How far it drifts from side to side, like a feather.
    Curve sizeOverLife = Curve::Constant(1);    ///< A factor, over 0 to 1.
    Curve alphaOverLife = {{0.6f, 1}, {1, 0}};  ///< Likewise.

    Space space = Space::LOCAL;
    bool playOnEnable = true;
    WhenDone whenDone = WhenDone::NOTHING;
};

}  // namespace henvale
