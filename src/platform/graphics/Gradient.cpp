/*
 * Finds a gradient's colour at a time by blending between the keys on either side, colour and
 * opacity apart.
 */
#include "platform/graphics/Gradient.h"

namespace henvale {
namespace {

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float time) {
    if (keys.empty()) return Key{}.*value;
    const Key* before = &keys.front();
    if (time <= before->time) return before->*value;
    for (const Key& key : keys) {
        // The key before is at or below the time, so the divisor is above 0: keys at 0.2 and 0.6
        // give 0.25 at time 0.3.
        if (time < key.time) return Lerp(before->*value, key.*value, (time - before->time) / (key.time - before->time));
        before = &key;
    }
    return before->*value;
}

}  // namespace

Gradient Gradient::Between(Color from, Color to) {
    return {{{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}}};
}

Color Gradient::Evaluate(float time) const {
    return Sample(colorKeys, &ColorKey::color, time).WithAlpha(Sample(alphaKeys, &AlphaKey::alpha, time));
}

}  // namespace henvale
