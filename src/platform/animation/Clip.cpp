/*
 * Builds a clip through chained calls. Tracks of every kind end up in `Add`, which stores the
 * curve and stretches the clip's length to cover it, while the remaining setters change a single
 * field.
 */
#include "platform/animation/Clip.h"

#include <algorithm>

namespace henvale {

Clip& Clip::Add(const std::string& target, Property property, Keys keys) {
    // A target has one track per property, so a second call replaces the first. The length does
    // not shrink: swapping a 2 second track for a 1 second one leaves the clip at 2.
    std::erase_if(_tracks, [&](const Track& track) { return track.target == target && track.property == property; });
    Lasting(keys.curve.EndTime());
    _tracks.push_back({target, property, std::move(keys.curve)});
    return *this;
}

Clip& Clip::Tint(const std::string& target, const std::vector<ColorKey>& keys) {
    const auto curveOf = [&keys](float Color::*component) {
        std::vector<Curve::Key> values;
        values.reserve(keys.size());
        for (const ColorKey& key : keys) values.push_back({key.time, key.color.*component});
        return Curve(std::move(values));
    };
    Add(target, Property::RED, curveOf(&Color::r));
    Add(target, Property::GREEN, curveOf(&Color::g));
    return Add(target, Property::BLUE, curveOf(&Color::b));
}

Clip& Clip::Sprites(const std::string& target, const std::vector<SpriteKey>& keys) {
    if (keys.empty()) return *this;
    std::vector<Curve::Key> steps;
    std::vector<std::string> sprites;
    for (const SpriteKey& key : keys) {
        // The curve holds indices into `sprites`: keys for "a" and "b" get the values 0 and 1.
        steps.push_back({key.time, static_cast<float>(sprites.size()), Ease::STEP});
        sprites.push_back(key.sprite);
    }
    Add(target, Property::SPRITE, Curve(std::move(steps)));
    // `Add` has just appended the track, so it is the last one.
    _tracks.back().sprites = std::move(sprites);
    return *this;
}

Clip& Clip::Loop() {
    _loops = true;
    return *this;
}

Clip& Clip::Lasting(float seconds) {
    _length = std::max(_length, seconds);
    return *this;
}

Clip& Clip::DrivenBy(std::string parameter) {
    _timeParameter = std::move(parameter);
    return *this;
}

}  // namespace henvale
