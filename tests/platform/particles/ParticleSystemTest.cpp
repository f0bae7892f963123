/*
 * Checks when particle effects end, stop and restart, and where their particles are at a given
 * age. Most tests advance a scene's clock to just before and just after an expected end. The
 * flight test asks ParticleAt directly, and the last test compares drawn pixels with computed
 * positions.
 */
#include "platform/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/TestScene.h"
#include "platform/graphics/OffscreenRenderer.h"
#include "platform/particles/ParticleFlight.h"

namespace henvale {
namespace {

using WhenDone = ParticleSettings::WhenDone;

ParticleSystem& AddParticles(SceneObject& parent, const ParticleSettings& settings) {
    return parent.AddChild("Particles").Add<ParticleSystem>(settings);
}

TEST(ParticleSystem, AnEffectEndsWithItsLastPartEvenOneThatWasMovedOut) {
    TestScene scene;
    Handle<SceneObject> movedOut;
    const Handle<SceneObject> effect = scene.Build([&](SceneObject& root) {
        root.Add<ParticleSystem>(ParticleSettings{.burst = 5, .lifetime = 0.5f, .whenDone = WhenDone::DESTROY});
        // Emits for 1 second and its particles live up to 1 second more, so this part can last
        // until 2 seconds.
        AddParticles(root, {.rate = 10, .duration = 1, .lifetime = {0.5f, 1}});
        movedOut = AddParticles(root, {.burst = 5, .lifetime = 1.5f}).Object();
    });
    movedOut->SetParent(nullptr);

    // At 1.9 seconds the moved part, done after 1.5, must be gone although it is no longer under
    // the effect. By 2.1 the last child is done too and the effect destroys itself.
    scene.Wait(1.9);
    EXPECT_TRUE(effect);
    EXPECT_FALSE(movedOut);
    scene.Wait(0.2);
    EXPECT_FALSE(effect);
}

TEST(ParticleSystem, StopLetsParticlesLiveOutAndClearDoesNot) {
    TestScene scene;
    auto& smoke = AddParticles(Scene::Root(), {.rate = 10, .loop = true, .playOnEnable = false});
    EXPECT_FALSE(smoke.IsAlive());
    smoke.Play();
    scene.Wait(30);
    smoke.Stop();
    scene.Wait(0.9);
    EXPECT_TRUE(smoke.IsAlive());
    scene.Wait(0.2);
    EXPECT_FALSE(smoke.IsAlive());

    // A stopped system still emits on request.
    smoke.Emit(3);
    EXPECT_TRUE(smoke.IsAlive());
    smoke.Clear();
    EXPECT_FALSE(smoke.IsAlive());
}

TEST(ParticleSystem, APooledBurstPlaysAgainEachTimeItIsActivated) {
    TestScene scene;
    auto& feathers = AddParticles(Scene::Root(), {.burst = 4, .whenDone = WhenDone::DEACTIVATE});
    for (int use = 0; use < 2; ++use) {
        scene.Wait(0.9);
        EXPECT_TRUE(feathers.Object().IsActive());
        scene.Wait(0.2);
        EXPECT_FALSE(feathers.Object().IsActive());
        // Clearing the finished system must not keep the next activation from playing the burst.
        feathers.Clear();
        feathers.Object().SetActive(true);
    }
}

TEST(ParticleSystem, DragBoundsTheFlightAndTheFall) {
    const ParticleSettings settings{.lifetime = 20, .speed = 100, .direction = 0, .gravity = 50, .drag = 2};
    // Drag bounds the distance at speed / drag = 100 / 2 = 50, and the fall settles at gravity /
    // drag = 50 / 2 = 25 per second. At an age equal to the lifetime there is no particle any
    // more.
    EXPECT_NEAR(ParticleAt(settings, 1, 10)->position.x, 50, 0.01);
    EXPECT_NEAR(ParticleAt(settings, 1, 11)->fall - ParticleAt(settings, 1, 10)->fall, 25, 0.01);
    EXPECT_FALSE(ParticleAt(settings, 1, 20));
}

TEST(ParticleSystem, TheFirstDrawnFrameShowsWhatWasEmittedUnseen) {
    TestScene scene;
    auto& stream = AddParticles(Scene::Root(), {.rate = 1,
                                                .loop = true,
                                                .lifetime = 2,
                                                .speed = 100,
                                                .direction = 90,
                                                .alphaOverLife = Curve::Constant(1),
                                                .space = ParticleSettings::Space::SCREEN});
    constexpr Color GREEN{0, 1, 0};
    stream.SetStartColor(GREEN);
    // No frame is drawn until now. With one particle per second and a lifetime of 2, those aged
    // 0.5 and 1.5 are alive, which makes two quads or four triangles.
    scene.Wait(10.5);

    OffscreenRenderer renderer;
    EXPECT_EQ(renderer.Draw().triangles, 4);
    // Particles in screen space stay at x = 360 when their emitter moves. They rise 100 per second
    // from 640, so they are at 690 and 790 with a gap between.
    stream.Object().position.x = 200;
    renderer.Draw();
    EXPECT_EQ(renderer.ColorAt({360, 690}), GREEN);
    EXPECT_NE(renderer.ColorAt({360, 740}), GREEN);
    EXPECT_EQ(renderer.ColorAt({360, 790}), GREEN);
}

}  // namespace
}  // namespace henvale
