/*
 * Looks objects up by walking the stage's tree, and passes scene changes to the current engine,
 * which must exist.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Stage.h"

namespace henvale::Scene {
namespace {

/// The first active descendant that `matches`.
template <class Predicate>
SceneObject* FindBelow(const SceneObject& parent, const Predicate& matches) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        // Skips the whole subtree, since nothing below an inactive object can be active.
        if (!child.IsActive()) continue;
        if (matches(child)) return &child;
        // Depth first: a match anywhere below the first child wins over the second child itself.
        if (SceneObject* found = FindBelow(child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject& Root() {
    return Stage::Current().Root();
}

SceneObject* Find(std::string_view name) {
    return FindBelow(Root(), [name](const SceneObject& object) { return object.name == name; });
}

SceneObject* FindWithTag(std::string_view tag) {
    return FindBelow(Root(), [tag](const SceneObject& object) { return object.tag == tag; });
}

std::string_view CurrentName() {
    return Engine::Current().SceneName();
}

void Load(std::string_view name) {
    Engine::Current().RequestScene(name, false);
}

void LoadHeld(std::string_view name) {
    Engine::Current().RequestScene(name, true);
}

float LoadProgress() {
    // Half of the preparation reads as 0.45, and all of it as 0.9.
    return Engine::Current().PreparedShare() * READY_PROGRESS;
}

void AllowActivation() {
    Engine::Current().ReleaseHeldScene();
}

}  // namespace henvale::Scene
