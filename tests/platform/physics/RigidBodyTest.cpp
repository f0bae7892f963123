/*
 * Drops bodies onto a flat edge collider, lets scene time pass and compares positions, speeds and
 * contact counts with what simple mechanics predicts. The fixture sets up the scene, its layer
 * rules and the floor; a shared helper adds the eggs, and a small component turns collision hooks
 * into a count or a callback. The tests differ in what they change on the way: layer, simulation,
 * parent, constraints or the life of the objects that touch.
 */
#include "platform/physics/RigidBody.h"

#include <gtest/gtest.h>

#include "platform/TestScene.h"
#include "platform/physics/Collider.h"

namespace henvale {
namespace {

struct ContactCounter final : Component {
    int contacts = 0;
    std::function<void()> onContact;

    // Counts before it calls out, because the callback may destroy the object that owns this
    // counter.
    void OnCollisionEnter(SceneObject&) override {
        ++contacts;
        if (onContact) onContact();
    }
};

/// A floor at height 0, on which "Loose" eggs pass through each other and "Solid" ones do not.
class RigidBodyTest : public testing::Test {
protected:
    static constexpr Vec2 EGG_SIZE{0.24f, 0.3f};

    RigidBodyTest() { floor.Add<Collider>(Collider::Settings{.shape = Collider::Shape::EDGE, .size = {40, 0}}); }

    static SceneObject& AddEgg(Vec2 position, const char* layer = "Loose",
                               Collider::Shape shape = Collider::Shape::EGG) {
        SceneObject& egg = Scene::Root().AddChild("Egg");
        egg.Add<Collider>(Collider::Settings{.shape = shape, .size = EGG_SIZE, .bounce = 0.35f});
        egg.Add<RigidBody>(RigidBody::Settings{.angularDamping = 2});
        egg.SetLayer(layer);
        egg.SetWorldPosition(position);
        return egg;
    }

    // Each entry pairs a layer with the layers it meets, and one side naming the other is enough:
    // "Loose" lists none, yet loose eggs land because "Default" lists them.
    TestScene scene{{.physicsLayers = {{"Default", {"Loose", "Solid"}}, {"Loose", {}}, {"Solid", {"Solid"}}}}};
    // Stays below the scene, since members are built in order of declaration and Scene::Root()
    // needs a running scene.
    SceneObject& floor = Scene::Root().AddChild("Floor");
};

TEST_F(RigidBodyTest, AnEggBouncesAndSettlesOnItsSide) {
    SceneObject& egg = AddEgg({0, 1});
    // Gives the egg a turn; dropped straight down it would have nothing to tip it over.
    egg.Get<RigidBody>()->AddTorque(2);
    const auto& counter = egg.Add<ContactCounter>();
    const auto& floorCounter = floor.Add<ContactCounter>();
    scene.Wait(6);

    EXPECT_GE(counter.contacts, 2);
    EXPECT_EQ(floorCounter.contacts, counter.contacts);
    EXPECT_LT(egg.Get<RigidBody>()->Velocity().Length(), 0.01);
    // On its side the centre rests half a width up, at 0.12. Standing upright it would be at 0.15,
    // outside the tolerance.
    EXPECT_NEAR(egg.WorldPosition().y, EGG_SIZE.x / 2, 0.02);
}

TEST_F(RigidBodyTest, ABodyInFreeFlightMovesAndLandsLikeOneThatMayMeetOthers) {
    SceneObject& free = AddEgg({0, 2}, "Loose");
    SceneObject& solid = AddEgg({0, 2}, "Solid");
    for (SceneObject* egg : {&free, &solid}) {
        egg->Get<RigidBody>()->SetVelocity({1, 1});
        egg->Get<RigidBody>()->AddTorque(2);
        egg->Get<RigidBody>()->AddForce({20, 0});
    }
    const auto& counter = free.Add<ContactCounter>();
    // Compares both eggs in every frame, so a short divergence shows too. The contact count
    // afterwards proves that the frames included a landing.
    for (int frame = 0; frame < 75; ++frame) {
        scene.Frames();
        ASSERT_LT((free.WorldPosition() - solid.WorldPosition()).Length(), 0.01) << frame;
        ASSERT_NEAR(free.rotation, solid.rotation, 1) << frame;
    }
    EXPECT_GE(counter.contacts, 1);
}

TEST_F(RigidBodyTest, OnlySimulatedBodiesOnMeetingLayersCollide) {
    struct Case {
        const char* layer;
        bool simulated;
        bool stacks;
    };
    float x = 0;
    for (const Case& each : {Case{"Solid", true, true}, Case{"Loose", true, false}, Case{"Solid", false, false}}) {
        // Moves each case to fresh ground, clear of the boxes left by the one before.
        x += 2;
        SceneObject& lower = AddEgg({x, 0.2f}, "Loose", Collider::Shape::BOX);
        scene.Wait(1);
        lower.SetLayer(each.layer);
        lower.Get<RigidBody>()->SetSimulated(each.simulated);
        const SceneObject& upper = AddEgg({x, 0.6f}, "Solid", Collider::Shape::BOX);
        scene.Wait(2);
        // A box on the floor has its centre at 0.15, one on top of another at 0.45, so the limit
        // of 0.3 tells stacked from fallen through.
        EXPECT_EQ(upper.WorldPosition().y > EGG_SIZE.y, each.stacks) << each.layer << each.simulated;
    }
}

TEST_F(RigidBodyTest, MotionIsEvenFromFrameToFrameAlsoAcrossReparenting) {
    SceneObject& shelf = Scene::Root().AddChild("Shelf").Place({200, 100});
    SceneObject& egg = AddEgg({0, 20});
    egg.Get<RigidBody>()->AddImpulse({3, 0});
    scene.Frames(3);
    for (int frame = 0; frame < 20; ++frame) {
        // Taken before the reparenting, so a jump caused by the shelf's offset would count as
        // movement in that frame.
        const float before = egg.WorldPosition().x;
        if (frame == 10) egg.SetParent(&shelf);
        scene.Frames();
        EXPECT_NEAR(egg.WorldPosition().x - before, 3 * TestScene::FRAME, 0.001);
    }
}

TEST_F(RigidBodyTest, AFrozenBodyStaysAndAMovedOneFallsFromItsNewPlace) {
    SceneObject& egg = AddEgg({0, 5});
    auto& body = *egg.Get<RigidBody>();
    body.SetSpin(300);
    scene.Wait(0.3);
    egg.rotation = 0;
    egg.SetWorldPosition({2, 3});
    // Must also hold back what the body has gathered by now: the spin of 300 and the speed of 0.3
    // s of falling.
    body.SetConstraints(RigidBody::Constraints::FREEZE_ALL);
    scene.Wait(1);
    EXPECT_NEAR(egg.WorldPosition().y, 3, 0.001);

    body.SetConstraints(RigidBody::Constraints::FREEZE_ROTATION);
    body.AddTorque(5);
    scene.Wait(3);
    EXPECT_NEAR(egg.WorldPosition().x, 2, 0.001);
    EXPECT_NEAR(egg.WorldPosition().y, EGG_SIZE.y / 2, 0.02);
    // Exactly zero in spite of the torque, as rotation is frozen. The egg therefore lands upright,
    // half its height above the floor.
    EXPECT_EQ(egg.rotation, 0);
}

TEST_F(RigidBodyTest, AContactMayDestroyEitherSide) {
    const Handle<SceneObject> first = AddEgg({0, 1});
    const Handle<SceneObject> second = AddEgg({0, 1});
    // Both eggs start at the same place and reach the floor together, so this destroys the two
    // objects in contact and one more whose contact may be due in the same step.
    floor.Add<ContactCounter>().onContact = [&] {
        first->DestroyImmediate();
        second->DestroyImmediate();
        floor.DestroyImmediate();
    };
    const SceneObject& late = AddEgg({0, 3});
    scene.Wait(2);
    EXPECT_FALSE(first);
    // The late egg starts higher and arrives when the floor is gone; a collider left behind would
    // stop it above 0.
    EXPECT_LT(late.WorldPosition().y, -1);
}

}  // namespace
}  // namespace henvale
