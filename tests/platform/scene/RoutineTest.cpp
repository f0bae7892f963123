/*
 * Starts coroutines on a component and looks at its tick count or trace after a known number of
 * frames, to pin down when a routine resumes and what ends it. The component sits below a parent,
 * so that an ancestor can be switched off or kept across a scene load.
 */
#include <gmock/gmock.h>

#include "platform/TestScene.h"
#include "platform/scene/Probe.h"

namespace henvale {
namespace {

using testing::ElementsAre;

struct Runner : Component {
    Trace trace;
    int ticks = 0;
    bool running = false;

    Routine Tick(double interval) {
        // The loop has no exit, so this is cleared only when the coroutine itself is destroyed,
        // which lets a test see that its locals are cleaned up.
        const ScopedFlag flag(running);
        while (true) {
            ++ticks;
            co_await Seconds(interval);
        }
    }

    Routine Inner(bool waits) {
        trace.emplace_back("inner");
        if (waits) co_await Seconds(0.1);
    }

    Routine Outer() {
        co_await Inner(false);
        trace.emplace_back("between");
        co_await Inner(true);
        trace.emplace_back("after");
        co_await EndOfFrame{};
        trace.emplace_back("end of frame");
    }

    // Writes to a trace owned by the test, because the component and its own trace may be gone
    // once the ending has run.
    Routine EndsItself(std::function<void(SceneObject&)> end, Trace* outside) {
        co_await NextFrame{};
        end(Object());
        outside->emplace_back("ran on");
        co_await NextFrame{};
        outside->emplace_back("resumed");
    }
};

class RoutineTest : public testing::Test {
protected:
    TestScene scene;
    SceneObject& parent = Scene::Root().AddChild("Parent");
    Runner& runner = parent.AddChild("Runner").Add<Runner>();
};

TEST_F(RoutineTest, RunsAtOnceAndNeverCatchesUp) {
    runner.StartRoutine(runner.Tick(0.05f));
    EXPECT_EQ(runner.ticks, 1);
    scene.Wait(1);
    // One tick at the start and 1 / 0.05 = 20 more.
    EXPECT_EQ(runner.ticks, 21);
    // Would hold six waits of 0.05 s, yet resumes the routine once.
    scene.engine.Frame(0.3);
    EXPECT_EQ(runner.ticks, 22);
}

TEST_F(RoutineTest, WaitingForAnotherLastsAtLeastAFrame) {
    const RoutineId outer = runner.StartRoutine(runner.Outer());
    EXPECT_THAT(runner.trace, ElementsAre("inner"));
    scene.Frames(6);
    // Waiting for the first Inner costs a frame although it ended at once, so the 0.1 s of the
    // second is not over after six.
    EXPECT_THAT(runner.trace, ElementsAre("inner", "between", "inner"));
    scene.Frames();
    EXPECT_THAT(runner.trace, ElementsAre("inner", "between", "inner", "after", "end of frame"));
    EXPECT_FALSE(outer.IsRunning());
}

TEST_F(RoutineTest, DeactivatingAnAncestorEndsItForGood) {
    runner.StartRoutine(runner.Tick(0));
    parent.SetActive(false);
    EXPECT_FALSE(runner.running);
    // Started on an inactive object, it does not even run to its first wait: the count stays at 1.
    runner.StartRoutine(runner.Tick(0));
    parent.SetActive(true);
    scene.Frames(5);
    EXPECT_EQ(runner.ticks, 1);
}

TEST_F(RoutineTest, OneThatEndsItsOwnObjectRunsOnToItsNextWaitOnly) {
    const std::function<void(SceneObject&)> endings[] = {
        [](SceneObject& object) { object.Destroy(); },
        [](SceneObject& object) { object.DestroyImmediate(); },
        [](SceneObject& object) {
            // The object ends up active again, which must not revive the routine.
            object.SetActive(false);
            object.SetActive(true);
        },
    };
    for (const auto& ending : endings) {
        Trace trace;
        auto& doomed = parent.AddChild("Doomed").Add<Runner>();
        doomed.StartRoutine(doomed.EndsItself(ending, &trace));
        scene.Frames(3);
        EXPECT_THAT(trace, ElementsAre("ran on"));
    }
}

TEST_F(RoutineTest, OneOnAKeptObjectKeepsItsPaceAcrossASceneLoad) {
    parent.KeepAcrossScenes();
    // Puts scene time well past zero. The load sets it back, so a wait stored as a moment of the
    // old scene would come due far too late.
    scene.Wait(5);
    runner.StartRoutine(runner.Tick(1));
    Scene::Load("Empty");
    scene.Wait(1);
    EXPECT_EQ(runner.ticks, 2);
}

}  // namespace
}  // namespace henvale
