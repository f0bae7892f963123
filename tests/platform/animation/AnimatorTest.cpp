/*
 * Plays small animation graphs on a hen with a nested head and checks the pose after a known
 * number of frames. Each test builds a graph, adds an Animator to the hen, sets parameters or
 * triggers, and lets the scene run. The head rests at (10, 20), and clip positions are offsets
 * from that rest, so each expected value is the rest plus what the clip adds. Ramp makes the
 * offset equal to the seconds played, which turns a position into a clock reading.
 */
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include "platform/TestScene.h"
#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/device/LogRecorder.h"
#include "platform/graphics/Image.h"
#include "platform/scene/CanvasGroup.h"

namespace henvale {
namespace {

/// As many units as seconds have passed, for `length` seconds.
Keys Ramp(float length) {
    return {{0, 0}, {length, length, Ease::LINEAR}};
}

// The scene is declared first because the two objects below are created under its root.
class AnimatorTest : public testing::Test {
protected:
    TestScene scene;
    SceneObject& hen = Scene::Root().AddChild("Hen");
    SceneObject& head = hen.AddChild("Body").AddChild("Head").Place({10, 20});
};

TEST_F(AnimatorTest, AFlagFadesBetweenPosesAndTurnsBackWithoutAJump) {
    const Clip hidden = Clip().Y("Head", -100).Alpha("Head", 0).Active("Head", 0);
    auto& animator = hen.Add<Animator>(FlagGraph("Show", {.off = hidden, .seconds = 1}));
    scene.Frames();
    // The rest of 20 with the clip's offset of -100.
    EXPECT_EQ(head.position.y, -80);
    EXPECT_FALSE(head.IsActive());

    animator.SetBool("Show", true);
    scene.Wait(0.5);
    animator.SetBool("Show", false);
    scene.Frames(2);
    // Halfway between 20 and -80. A fade that started over on turning back would be near one of
    // the ends instead.
    EXPECT_NEAR(head.position.y, -30, 0.5);
    EXPECT_NEAR(head.Get<CanvasGroup>()->alpha, 0.5, 0.01);
    // Active is off only in the fully hidden pose; during the fade the head must stay on to be
    // seen.
    EXPECT_TRUE(head.IsActive());

    animator.SetBool("Show", true);
    scene.Wait(1.1);
    EXPECT_EQ(head.position, (Vec2{10, 20}));
    EXPECT_EQ(head.Get<CanvasGroup>()->alpha, 1);
}

TEST_F(AnimatorTest, ATriggerPicksItsStateRestartsItAndEndsAtTheExitTime) {
    AnimationGraphBuilder graph;
    graph.State("idle").State("nod").State("peck", Clip().X("Head", Ramp(1)));
    // Both transitions listen to the same trigger, so the integer alone decides between them. It
    // has to be set before the trigger.
    graph.FromAny("nod").On("Tap").IfEquals("TapIndex", 0);
    graph.FromAny("peck").On("Tap").IfEquals("TapIndex", 1);
    graph.From("peck", "idle").AtEnd();
    auto& animator = hen.Add<Animator>(graph.Build());

    animator.SetInteger("TapIndex", 1);
    // The second tap comes at 0.75 of a one second clip. Only a restart brings the head to 10.75
    // again; a clip that played on would have ended.
    for (int tap = 0; tap < 2; ++tap) {
        animator.SetTrigger("Tap");
        scene.Wait(0.75);
        EXPECT_NEAR(head.position.x, 10.75, 0.02);
    }
    // Now 1.05 seconds after the last tap, just past the clip's end. The idle state has no clip,
    // so the head is back at its rest.
    scene.Wait(0.3);
    EXPECT_EQ(animator.CurrentState(), "idle");
    EXPECT_EQ(head.position.x, 10);
}

TEST_F(AnimatorTest, TriggersWaitWhileInactiveAndKeepTheirOrder) {
    AnimationGraphBuilder graph;
    graph.State("awake").State("asleep");
    graph.From("awake", "asleep").On("Sleep");
    graph.From("asleep", "awake").On("WakeUp");
    auto& animator = hen.Add<Animator>(graph.Build());

    hen.SetActive(false);
    // Set in the opposite order to the one the graph could use from its first state. WakeUp must
    // not be left over to undo Sleep in the second frame.
    animator.SetTrigger("WakeUp");
    animator.SetTrigger("Sleep");
    scene.Frames();
    hen.SetActive(true);
    scene.Frames(2);
    EXPECT_EQ(animator.CurrentState(), "asleep");

    // Switching the object off and on returns the graph to its first state at once, without a
    // frame.
    hen.SetActive(false);
    hen.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "awake");
}

TEST_F(AnimatorTest, LayersBlendByWeightOverAStateThatAParameterDrives) {
    AnimationGraphBuilder graph;
    graph.State("hatch", Clip().X("Head", Ramp(5)).Scale("Head", 2).DrivenBy("hatchState"));
    graph.Layer({.weight = 0}).State("sleep", Clip().X("Head", 100));
    graph.Layer({.blend = LayerBlend::ADD, .weightParameter = "Stress"}).State("puff", Clip().Scale("Head", 3));
    auto& animator = hen.Add<Animator>(graph.Build());

    animator.SetFloat("hatchState", 4);
    scene.Wait(1);
    // The parameter stands in for the clock: 10 + 4, where a second of playing would give 11. The
    // sleep layer has no weight yet and adds nothing.
    EXPECT_FLOAT_EQ(head.position.x, 14);

    animator.SetLayerWeight(1, 0.5f);
    animator.SetFloat("Stress", 0.5f);
    scene.Frames();
    // Half of the way from 14 to the sleep layer's 110. The additive layer multiplies the scale
    // instead: 3 at half weight counts as 2, on top of the 2 below it.
    EXPECT_FLOAT_EQ(head.position.x, 62);
    EXPECT_FLOAT_EQ(head.scale.x, 4);
}

TEST_F(AnimatorTest, WhatIsSetFromOutsideBecomesTheRestPose) {
    auto& image = head.Add<Image>(Sprite("icons/coin"));
    const Clip blink = Clip().X("Head", 5).Sprite("Head", "test/blink").Tint("Head", Color{1, 0, 0}).Lasting(0.5f);
    auto& animator = hen.Add<Animator>(TriggerGraph("Blink", blink));
    const LogRecorder quiet;
    scene.Frames();

    // Changed between frames, so the animator has to notice that these values are not its own last
    // pose. The clip's 5 is then added to 50, not to the first rest of 10.
    head.position.x = 50;
    image.sprite = {};
    animator.SetTrigger("Blink");
    scene.Frames();
    EXPECT_EQ(head.position.x, 55);
    EXPECT_EQ(image.sprite.Id(), "test/blink");
    EXPECT_EQ(image.color, (Color{1, 0, 0}));

    // The half second clip is over, and what comes back is the outside change: no sprite, rather
    // than the coin the image began with.
    scene.Wait(1);
    EXPECT_EQ(head.position.x, 50);
    EXPECT_FALSE(image.sprite);
    EXPECT_EQ(image.color, Color{});
}

TEST_F(AnimatorTest, ACosmeticAnimatorKeepsTimeButPosesOnlyWhenSeen) {
    auto& animator = hen.Add<Animator>(ClipGraph(Clip().Loop().X("Head", Ramp(4))), Animator::Posing::COSMETIC);
    // Starts a quarter into the four second clip, at second 1. Two seconds at double speed add 4
    // and loop round to 1 again, and the last half second leads to 2, hence 12.
    animator.Play("play", 0, 0.25f);
    animator.SetSpeed(2);
    hen.position.x = 720;
    scene.Wait(2);
    BeforeDraw::RunAll();
    hen.position.x = 0;
    scene.Wait(0.5);
    // Back in sight, but still unposed: a cosmetic animator writes its pose just before drawing,
    // not in the frame.
    EXPECT_EQ(head.position.x, 10);

    BeforeDraw::RunAll();
    EXPECT_NEAR(head.position.x, 12, 0.001);
}

TEST_F(AnimatorTest, AMissingTargetIsReportedOnceAndTheRestPlays) {
    const LogRecorder log;
    hen.Add<Animator>(ClipGraph(Clip().X("Tail", 1).X("Head", Ramp(1))));
    scene.Wait(0.5);
    EXPECT_NEAR(head.position.x, 10.5, 0.001);
    // A target that vanishes while the clip plays must not break the frames that follow.
    head.Destroy();
    scene.Frames(2);
    EXPECT_EQ(log.Count("Tail"), 1);
}

}  // namespace
}  // namespace henvale
