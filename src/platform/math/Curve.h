#pragma once

#include <initializer_list>
#include <vector>

namespace henvale {

/// How a curve travels from one key to the next.
enum class Ease { LINEAR, SMOOTH, IN, OUT, OUT_BACK, OUT_ELASTIC, STEP };

/// The eased form of a progress from 0 to 1. OUT_BACK and OUT_ELASTIC overshoot on the way.
float Eased(Ease ease, float progress);

/// A value over time, through keys in rising order. It holds its end values outside them.
class Curve {
public:
    struct Key {
        float time;
        float value;
        Ease ease = Ease::SMOOTH;  ///< Of the stretch that arrives at this key.
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve() : Curve(Between(0, 1, Ease::LINEAR)) {}
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    static Curve Constant(float value) { return {Key{0, value}}; }
    /// From `from` at time 0 to `to` at time 1.
    static Curve Between(float from, float to, Ease ease = Ease::SMOOTH) { return {{0, from}, {1, to, ease}}; }

    float Evaluate(float time) const;
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    std::vector<Key> _keys;
};

}  // namespace henvale
