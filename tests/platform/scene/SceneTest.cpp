/*
 * Builds small object trees, runs them by the frame and compares the hooks, handles, clocks and
 * positions that result. Traces are declared ahead of the scene whose probes write to them, and
 * are emptied before the stretch that a test wants to see. Together the tests fix the order of
 * creation, destruction, scene loads and app pauses.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/TestScene.h"
#include "platform/device/LogRecorder.h"
#include "platform/scene/Probe.h"
#include "platform/scene/SingleInstance.h"
#include "platform/scene/Time.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Keeper : Component, SingleInstance<Keeper> {
    void Awake() override { ClaimInstance(); }
};

TEST(Hooks, RunInTreeOrderOnceTheWholeTemplateIsWired) {
    Trace trace;
    TestScene scene;
    bool sawChild = false;
    SceneObject& root = scene.Build([&](SceneObject& object) {
        // Looks for a child that is added only on the next line, so it succeeds only if Awake
        // waits until the whole build function has returned.
        object.Add<Probe>(trace).onAwake = [&] { sawChild = Scene::Find("Child") != nullptr; };
        object.AddChild("Child").Add<Probe>(trace);
        // Switched off before any hook runs, so its Awake is put off until it is first activated.
        object.AddChild("Late").Add<Probe>(trace).Object().SetActive(false);
    });
    EXPECT_TRUE(sawChild);
    EXPECT_EQ(Scene::Find("Late"), nullptr);
    // Each object gets Awake and OnEnable together before its child gets either. The exchange also
    // empties the trace for the next check.
    EXPECT_THAT(std::exchange(trace, {}),
                ElementsAre("Test(Clone).Awake", "Test(Clone).OnEnable", "Child.Awake", "Child.OnEnable"));

    scene.Frames();
    // Every Start comes before the first Update, unlike the pairs above.
    EXPECT_THAT(std::exchange(trace, {}),
                ElementsAre("Test(Clone).Start", "Child.Start", "Test(Clone).Update", "Child.Update"));

    // FindChild reaches inactive children, which Scene::Find passes over. The hooks run within
    // SetActive, with no frame between.
    root.FindChild("Late")->SetActive(true);
    EXPECT_THAT(trace, ElementsAre("Late.Awake", "Late.OnEnable"));
}

TEST(Hooks, OneThatThrowsIsLoggedAndTheRestStillRun) {
    Trace trace;
    LogRecorder log;
    TestScene scene;
    scene.Build([&](SceneObject& root) {
        root.AddChild("Faulty").Add<Probe>(trace).onAwake = [] { throw std::runtime_error("boom"); };
        root.AddChild("Sound").Add<Probe>(trace);
    });
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("boom")));
    EXPECT_THAT(trace, testing::Contains("Sound.OnEnable"));
}

TEST(Destroy, WaitsForTheEndOfTheFrameAndThenEmptiesEveryHandle) {
    Trace trace;
    TestScene scene;
    SceneObject& root = scene.Build([&](SceneObject& object) { object.AddChild("Child").Add<Probe>(trace); });
    const Handle<Probe> probe = root.GetInChildren<Probe>();
    scene.Frames();
    trace.clear();

    root.Destroy();
    // The mark covers the whole subtree at once, while the handle still works until the frame
    // ends.
    EXPECT_TRUE(probe->Object().IsBeingDestroyed());
    scene.Frames();
    // The doomed child still gets the Update of its last frame.
    EXPECT_THAT(trace, ElementsAre("Child.Update", "Child.OnDisable", "Child.OnDestroy"));

    // New objects may take over the freed storage, and the old handle must not come to life with
    // one of them.
    for (int i = 0; i < 8; ++i) Scene::Root().AddChild("Reuses the slots");
    EXPECT_FALSE(probe);
}

TEST(SingleInstance, ADyingPredecessorLeavesItsSuccessorInTheSlot) {
    TestScene scene;
    Keeper& first = Scene::Root().AddChild("First").Add<Keeper>();
    Keeper& second = Scene::Root().AddChild("Second").Add<Keeper>();
    // The second keeper has taken the slot by now, so the first may not clear it on its way out.
    first.Object().DestroyImmediate();
    EXPECT_EQ(Keeper::Instance(), &second);
    second.Object().DestroyImmediate();
    EXPECT_EQ(Keeper::Instance(), nullptr);
}

TEST(SceneLoad, AHeldSceneWaitsAndThenReplacesAllButTheKeptObjects) {
    Trace trace;
    int prepared = 0;
    const auto prepare = [&] { ++prepared; };
    const auto buildLoader = [&](SceneObject& screen) {
        screen.AddChild("Old").Add<Probe>(trace);
        screen.AddChild("Service").KeepAcrossScenes();
    };
    const auto buildGame = [&](SceneObject& screen) { screen.AddChild("New").Add<Probe>(trace); };
    TestScene scene{{.scenes = {{"Loader", buildLoader}, {"Game", buildGame, {prepare, prepare}}}}};
    const Handle<SceneObject> old = Scene::Find("Old");
    const Handle<SceneObject> service = Scene::Find("Service");

    // Runs the preparation steps but stays in the current scene until activation is allowed.
    Scene::LoadHeld("Game");
    scene.Wait(1);
    EXPECT_EQ(prepared, 2);
    EXPECT_EQ(Scene::LoadProgress(), Scene::READY_PROGRESS);
    EXPECT_EQ(Scene::CurrentName(), "Loader");

    trace.clear();
    Scene::AllowActivation();
    scene.Frames();
    // The old scene gets one last Update. The new one gets as far as Start in the same frame, and
    // its first Update has to wait.
    EXPECT_THAT(trace,
                ElementsAre("Old.Update", "Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable", "New.Start"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(service);
    EXPECT_EQ(Time::Now(), 0);
}

TEST(LifeCycle, SceneTimeStandsStillInTheBackgroundAndALongFrameIsClamped) {
    Trace trace;
    TestScene scene;
    Scene::Root().AddChild("A").Add<Probe>(trace);
    scene.engine.Frame(60);
    EXPECT_DOUBLE_EQ(Time::Now(), Time::LONGEST_FRAME);

    trace.clear();
    scene.engine.EnterBackground();
    scene.Wait(1);
    EXPECT_DOUBLE_EQ(Time::Now(), Time::LONGEST_FRAME);
    // Unlike scene time, this counts the long frame in full and the second in the background: 60 +
    // 1.
    EXPECT_NEAR(Time::SinceStartup(), 61, 1e-6);
    scene.engine.EnterForeground();
    scene.Frames();
    scene.engine.Quit();
    // No Update comes while in the background, and quitting pauses the app first.
    EXPECT_THAT(trace, ElementsAre("A.Pause", "A.Resume", "A.Update", "A.Pause", "A.Quit"));
}

TEST(LifeCycle, ARunThatDiesCallsNoHookAndTheNextStartsWithFreshClassWideValues) {
    static ClassWide<int> value{7};
    Trace trace;
    {
        TestScene scene;
        Scene::Root().AddChild("A").Add<Probe>(trace);
        value = 1;
        Scene::Load("Empty");
        scene.Frames();
        // A scene load leaves class-wide values alone; only a new run resets them.
        EXPECT_EQ(*value, 1);
        Scene::Root().AddChild("B").Add<Probe>(trace);
        trace.clear();
    }
    // The scene went out of scope without Quit, so B gets neither OnDisable nor OnDestroy.
    EXPECT_THAT(trace, IsEmpty());
    const TestScene next;
    EXPECT_EQ(*value, 7);
}

TEST(Space, AnchorsFollowATallerScreenAndReparentingCanKeepTheWorldPosition) {
    TestScene scene;
    SceneObject& bar = Scene::Root().AddChild("Bar").Pin(Anchor::TOP, {}, {720, 88});
    SceneObject& inner = bar.AddChild("Inner").Stretch({.left = 10, .top = 8});
    SceneObject& egg = Scene::Root().AddChild("Egg").Place({160, -320});
    scene.engine.SetCanvasSize({720, 1600});
    // The bar fills the top 88 of 1600, from 1512 up. Insets of 10 and 8 move the left edge to 10
    // and the top to 1592.
    EXPECT_EQ(inner.ScreenRect(), (Rect{{10, 1512}, {720, 1592}}));
    // One world unit is 160 canvas units, so 160 and -320 become 1 and -2 whatever the screen
    // height.
    EXPECT_EQ(egg.WorldPosition(), (Vec2{1, -2}));

    // Scale and rotation make the new local position differ from a plain offset, so both have to
    // be undone to keep the egg in place.
    bar.scale = {2, 2};
    bar.rotation = 30;
    egg.SetParent(&inner);
    EXPECT_NEAR((egg.WorldPosition() - Vec2{1, -2}).Length(), 0, 1e-4);
}

}  // namespace
}  // namespace henvale
