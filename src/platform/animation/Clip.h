#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Curve.h"

namespace henvale {

/// A track's values: one constant, or keys in seconds such as `{{0, 1}, {0.1f, 1.2f, Ease::OUT}, {0.3f, 1}}`.
struct Keys {
    Curve curve;

    Keys(float constant) : curve(Curve::Constant(constant)) {}
    Keys(std::initializer_list<Curve::Key> keys) : curve(keys) {}
    Keys(Curve keys) : curve(std::move(keys)) {}

    /// From `from` to `to` and back again in `period` seconds.
    static Keys Swing(float from, float to, float period) { return {{0, from}, {period / 2, to}, {period, from}}; }
};

/// Tracks that play together. Each names its target: a descendant of the animator's object, or `Clip::SELF`.
/// Whatever a clip has no track for stays in its rest pose, which is the last value set from outside the animator.
class Clip {
public:
    static constexpr const char* SELF = "";

    enum class Property { X, Y, ROTATION, SCALE_X, SCALE_Y, ALPHA, RED, GREEN, BLUE, ACTIVE, SPRITE };

    struct Track {
        std::string target;
        Property property;
        Curve curve;
        std::vector<std::string> sprites;  ///< What the values of a SPRITE track stand for.
    };
    struct ColorKey {
        float time;
        Color color;
    };
    struct SpriteKey {
        float time;
        std::string sprite;
    };

    // Added to the rest pose, in canvas units and degrees.
    Clip& X(const std::string& target, Keys keys) { return Add(target, Property::X, std::move(keys)); }
    Clip& Y(const std::string& target, Keys keys) { return Add(target, Property::Y, std::move(keys)); }
    Clip& Rotation(const std::string& target, Keys keys) { return Add(target, Property::ROTATION, std::move(keys)); }

    // Factors on the rest pose.
    Clip& ScaleX(const std::string& target, Keys keys) { return Add(target, Property::SCALE_X, std::move(keys)); }
    Clip& ScaleY(const std::string& target, Keys keys) { return Add(target, Property::SCALE_Y, std::move(keys)); }
    Clip& Scale(const std::string& target, const Keys& keys) { return ScaleX(target, keys).ScaleY(target, keys); }

    // In place of the rest pose.

    /// Of the target's canvas group, which is added if there is none; so it fades the descendants too.
    Clip& Alpha(const std::string& target, Keys keys) { return Add(target, Property::ALPHA, std::move(keys)); }
    /// Active while above 0, and so throughout a cross-fade from or to an active state.
    Clip& Active(const std::string& target, Keys keys) { return Add(target, Property::ACTIVE, std::move(keys)); }
    /// The colour of the target's first graphic, opacity aside.
    Clip& Tint(const std::string& target, const std::vector<ColorKey>& keys);
    Clip& Tint(const std::string& target, Color color) { return Tint(target, std::vector<ColorKey>{{0, color}}); }
    /// The picture of the target's image, by art id.
    Clip& Sprites(const std::string& target, const std::vector<SpriteKey>& keys);
    Clip& Sprite(const std::string& target, const std::string& sprite) { return Sprites(target, {{0, sprite}}); }

    Clip& Loop();
    /// Makes the clip at least this long. Otherwise it ends with its last key.
    Clip& Lasting(float seconds);
    /// Takes the clip's time from a float parameter, as seconds, in place of the clock.
    Clip& DrivenBy(std::string parameter);

private:
    friend class AnimationGraphBuilder;

    Clip& Add(const std::string& target, Property property, Keys keys);

    std::vector<Track> _tracks;
    std::string _timeParameter;
    float _length = 0;
    bool _loops = false;
};

}  // namespace henvale
