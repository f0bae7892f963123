#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace henvale {

/// Reuses the objects of one template. When it starts it makes `preloadCount` of them, each enabled once and then
/// disabled; it grows when those run out. Objects wait, and are handed out, as children of the pool's object.
class ObjectPool final : public Component {
public:
    ObjectPool(Template recipe, int preloadCount) : _recipe(std::move(recipe)), _preloadCount(preloadCount) {}

    int PreloadCount() const { return _preloadCount; }

    /// An object at that world point, unrotated. It is in place before its `OnEnable` runs.
    SceneObject& Spawn(Vec2 worldPoint);

    /// Deactivates an object and gives it back to its pool, once however often it is called. An object from no pool
    /// is destroyed.
    static void Despawn(SceneObject& object);
    /// Takes back everything that this pool has handed out.
    void DespawnAll();
    /// The same for every pool of the scene.
    static void DespawnAllPools();

private:
    class Member;

    void Start() override { Preload(); }
    void Preload();
    Member& Create(Vec2 worldPoint);
    void TakeBack(Member& member);

    Template _recipe;
    int _preloadCount;
    std::vector<Handle<Member>> _members;
    std::vector<Handle<Member>> _waiting;
};

}  // namespace henvale
