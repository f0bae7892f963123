#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Sight.h"

namespace henvale {

/// Reads the screen as a player does. It knows only of what is drawn, and is valid until the next frame.
class Glance {
public:
    /// The frontmost visible object of that name, anywhere or below `parent`. "(Clone)" may be left off.
    SceneObject* Find(std::string_view name, const SceneObject* parent = nullptr) const;
    /// All of them, back to front. A name that ends in '*' is a prefix.
    std::vector<SceneObject*> FindAll(std::string_view name, const SceneObject* parent = nullptr) const;

    std::string Text(const SceneObject* object) const { return object ? _sight.TextWithin(*object) : ""; }
    /// The first number written on an object.
    std::optional<double> Amount(const SceneObject* object) const { return ReadAmount(Text(object)); }
    double Coins() const { return Amount(Find("SoftMoney")).value_or(0); }
    double Cash() const { return Amount(Find("HardMoney")).value_or(0); }

    /// Whether a control is there and not greyed out.
    static bool IsEnabled(const SceneObject* control);
    /// Where a finger reaches the object, if anywhere.
    std::optional<Vec2> PointOn(SceneObject& object) const { return _sight.AimAt(object).point; }

    /// The first number in a text, with its unit: "Buy for 1,234.500k" is 1234500.
    static std::optional<double> ReadAmount(std::string_view text);

private:
    Sight _sight;
    std::vector<SceneObject*> _objects = _sight.Objects();
};

}  // namespace henvale
