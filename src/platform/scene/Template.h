#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/math/Vec2.h"

namespace henvale {

class SceneObject;

/// A recipe for an object: a name, and a function that builds and wires it on an empty root.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds the whole template as the last child of `parent` (a root object for null), named with "(Clone)" appended,
/// then runs `Awake` and `OnEnable` in tree order. Inside another template's build, the hooks wait for that one.
SceneObject& Instantiate(const Template& recipe, SceneObject* parent = nullptr);
/// The same, moved to a world point before the hooks run.
SceneObject& InstantiateAt(const Template& recipe, Vec2 worldPoint, SceneObject* parent = nullptr);
/// Copies a live object and its descendants, with those components that implement `CopyTo`.
SceneObject& Duplicate(const SceneObject& original, SceneObject* parent = nullptr);

namespace Templates {
/// One of the templates that the app lists for the designer tables to name; null when there is none.
const Template* Find(std::string_view name);
}  // namespace Templates

}  // namespace henvale
