/*
 * Checks through enable counts and spawn positions that a pool of two reuses its objects, grows
 * when empty and resets what it hands out. The tally is declared ahead of the scene and so
 * outlives the components that write to it.
 */
#include "platform/scene/ObjectPool.h"

#include <gtest/gtest.h>

#include "platform/TestScene.h"
#include "platform/physics/RigidBody.h"

namespace henvale {
namespace {

struct Tally {
    int enabled = 0;
    int disabled = 0;
    Vec2 lastEnabledAt;
};

struct Counted final : Component {
    explicit Counted(Tally& sharedTally) : tally(sharedTally) {}

    void OnEnable() override {
        ++tally.enabled;
        // Reads the position inside the hook, so the pool has to place an object before it enables
        // it.
        tally.lastEnabledAt = Object().WorldPosition();
    }
    void OnDisable() override { ++tally.disabled; }

    Tally& tally;
};

class ObjectPoolTest : public testing::Test {
protected:
    Tally tally;
    TestScene scene;
    Template egg{"Egg", [this](SceneObject& root) {
                     root.Add<Counted>(tally);
                     root.Add<RigidBody>();
                 }};
    ObjectPool& pool = Scene::Root().AddChild("Pool").Add<ObjectPool>(egg, 2);
};

TEST_F(ObjectPoolTest, ItWarmsUpEachObjectOnceAndGrowsWhenItRunsOut) {
    scene.Frames();
    EXPECT_EQ(tally.enabled, 2);
    EXPECT_EQ(tally.disabled, 2);

    for (const float x : {1.0f, 2.0f, 3.0f}) {
        pool.Spawn({x, 0});
        EXPECT_FLOAT_EQ(tally.lastEnabledAt.x, x);
    }
    EXPECT_EQ(pool.Object().ChildCount(), 3);
    ObjectPool::DespawnAllPools();
    // Two from warming up and three from spawning; the third object is enabled only by its spawn.
    EXPECT_EQ(tally.enabled, 5);
    EXPECT_EQ(tally.disabled, 5);
}

TEST_F(ObjectPoolTest, AnObjectComesBackAtRestAndIsHandedOutOnlyOnce) {
    SceneObject& used = pool.Spawn({});
    used.SetParent(nullptr);
    used.Get<RigidBody>()->SetSpin(90);
    scene.Wait(1);
    ObjectPool::Despawn(used);
    // Must do nothing. Listed as free twice, the object would be handed out by both spawns below.
    ObjectPool::Despawn(used);

    EXPECT_EQ(&pool.Spawn({1, 1}), &used);
    EXPECT_NE(&pool.Spawn({}), &used);
    scene.Frames(2);
    // Speed left from the second of falling would carry it further than 0.02 in two frames.
    EXPECT_NEAR(used.WorldPosition().y, 1, 0.02);
    EXPECT_EQ(used.rotation, 0);
}

}  // namespace
}  // namespace henvale
