/*
 * Makes clones by adding a root to the tree and filling it inside Stage::Build, so that hooks find
 * the finished object.
 */
#include "platform/scene/Template.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Stage.h"

namespace henvale {
namespace {

template <class Build>
SceneObject& BuildClone(const std::string& name, SceneObject* parent, Build build) {
    Stage& stage = Stage::Current();
    SceneObject& root = (parent ? *parent : stage.Root()).AddChild(name + "(Clone)");
    // A template with no build function throws std::bad_function_call here, which Stage::Build
    // logs, leaving an empty clone.
    stage.Build(root, [&] { build(root); });
    return root;
}

}  // namespace

SceneObject& Instantiate(const Template& recipe, SceneObject* parent) {
    return BuildClone(recipe.name, parent, std::cref(recipe.build));
}

SceneObject& InstantiateAt(const Template& recipe, Vec2 worldPoint, SceneObject* parent) {
    return BuildClone(recipe.name, parent, [&](SceneObject& root) {
        recipe.build(root);
        // Comes after the recipe, so it overrides a position set there.
        root.SetWorldPosition(worldPoint);
    });
}

SceneObject& Duplicate(const SceneObject& original, SceneObject* parent) {
    return BuildClone(original.name, parent, [&](SceneObject& root) { Stage::CopyContents(original, root); });
}

const Template* Templates::Find(std::string_view name) {
    for (const Template& recipe : Engine::Current().Definition().templates) {
        // The first of equal names wins, and the pointer leads into the definition's own list.
        if (recipe.name == name) return &recipe;
    }
    return nullptr;
}

}  // namespace henvale
