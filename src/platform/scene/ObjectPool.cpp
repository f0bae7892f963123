/*
 * Keeps objects for reuse: `_members` lists what the pool has made, `_waiting` what is free to
 * hand out. Each object carries a `Member` that points back to its pool, so the static `Despawn`
 * finds the way home from the object alone. The `handedOut` flag makes taking back work once per
 * spawn.
 */
#include "platform/scene/ObjectPool.h"

#include "platform/scene/Scene.h"

namespace henvale {

/// Marks an object as a pool's.
class ObjectPool::Member final : public Component {
public:
    explicit Member(ObjectPool& owner) : pool(owner) {}

    Handle<ObjectPool> pool;
    bool handedOut = true;
};

// Counts objects made, not objects waiting: with a `_preloadCount` of 3 and 3 members it adds
// none, even if all are out.
void ObjectPool::Preload() {
    while (Count(_members) < _preloadCount) TakeBack(Create(Object().WorldPosition()));
}

ObjectPool::Member& ObjectPool::Create(Vec2 worldPoint) {
    auto& member = InstantiateAt(_recipe, worldPoint, &Object()).Add<Member>(*this);
    _members.emplace_back(member);
    return member;
}

SceneObject& ObjectPool::Spawn(Vec2 worldPoint) {
    Preload();
    while (!_waiting.empty()) {
        Member* member = _waiting.back();
        _waiting.pop_back();
        // A member may have been destroyed, or doomed, while it waited.
        if (!member || member->Object().IsBeingDestroyed()) continue;

        member->handedOut = true;
        SceneObject& object = member->Object();
        object.SetWorldPosition(worldPoint);
        object.rotation = 0;
        object.SetActive(true);
        return object;
    }
    return Create(worldPoint).Object();
}

void ObjectPool::TakeBack(Member& member) {
    if (!std::exchange(member.handedOut, false)) return;
    SceneObject& object = member.Object();
    object.SetActive(false);
    if (object.Parent() != &Object()) object.SetParent(&Object(), Keep::LOCAL_POSITION);
    // Comes last, so that a spawn from `OnDisable` cannot hand out this object while it is still
    // being put away.
    _waiting.emplace_back(member);
}

void ObjectPool::Despawn(SceneObject& object) {
    auto* member = object.Get<Member>();
    if (member && member->pool) {
        member->pool->TakeBack(*member);
    } else {
        object.Destroy();
    }
}

void ObjectPool::DespawnAll() {
    // NOLINTNEXTLINE(modernize-loop-convert): an object's OnDisable may spawn another.
    for (std::size_t i = 0; i < _members.size(); ++i) {
        if (Member* member = _members[i]) TakeBack(*member);
    }
}

void ObjectPool::DespawnAllPools() {
    for (ObjectPool* pool : Scene::Root().GetAllInChildren<ObjectPool>(Include::INACTIVE)) pool->DespawnAll();
}

}  // namespace henvale
