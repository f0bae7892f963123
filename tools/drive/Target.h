#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace henvale {

/// Something on screen, for the driver to find or touch:
///
///     SellButton          an active object's name; "(Clone)" may be left off
///     Nest0/BuyButton     the same, anywhere below another
///     #Egg                a tag
///     "Sell all"          a visible text, with its quotes: the whole of a label or, failing that, a part of one
///     360,640             a screen point, in canvas units from the lower left corner
struct Target {
    Target(std::string_view written);
    Target(const char* written) : Target(std::string_view(written)) {}
    Target(const std::string& written) : Target(std::string_view(written)) {}
    Target(Vec2 screenPoint);
    Target(SceneObject& sceneObject) : description(sceneObject.name), object(sceneObject) {}
    Target(const Component& component) : Target(component.Object()) {}
    template <class T>
    Target(const Handle<T>& handle) : Target(*handle) {}

    /// A visible text, without the need for quotes inside quotes.
    static Target Label(std::string_view text) { return '"' + std::string(text) + '"'; }

    std::string description;  ///< The caller's own wording, for error messages.
    std::optional<Vec2> point;
    std::optional<Handle<SceneObject>> object;
};

/// The whole of `text` as a finite number.
std::optional<double> ParseNumber(std::string_view text);
/// Two numbers around a separator, as in "360,640" or "720x1280".
std::optional<Vec2> ParsePair(std::string_view text, char separator);

}  // namespace henvale
