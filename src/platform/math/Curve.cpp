/*
 * Evaluates keyed curves: a search from the front finds the stretch that holds the time, and the
 * ease of the key it arrives at shapes the blend.
 */
#include "platform/math/Curve.h"

#include <cmath>

#include "platform/math/Math.h"

namespace henvale {

float Eased(Ease ease, float progress) {
    constexpr float OVERSHOOT = 1.70158f;  // Peaks ten per cent past the end.
    const float t = Clamp01(progress);
    const float left = 1 - t;
    switch (ease) {
        case Ease::LINEAR: return t;
        case Ease::SMOOTH: return t * t * (3 - 2 * t);
        case Ease::IN: return t * t;
        case Ease::OUT: return 1 - left * left;
        case Ease::OUT_BACK: return 1 - left * left * ((OVERSHOOT + 1) * left - OVERSHOOT);
        case Ease::OUT_ELASTIC: return 1 - left * left * left * std::cos(t * 4.5f * PI);
        case Ease::STEP: return t < 1 ? 0.0f : 1.0f;
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    for (std::size_t i = 1; i < _keys.size(); ++i) {
        const Key& from = _keys[i - 1];
        const Key& to = _keys[i];
        // The strict comparison means that the stretch has a length above zero, so the division
        // below is sound. Where inner keys share a time, the last of them counts from that time
        // on.
        if (time < to.time) {
            // Unclamped, since a clamped blend would cut off the overshoot of OUT_BACK and
            // OUT_ELASTIC.
            return LerpUnclamped(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
        }
    }
    return _keys.back().value;
}

}  // namespace henvale
