/*
 * Sends taps, swipes and single finger events into a scene and compares the exact order of enter,
 * click and exit. AddTarget gives each target callbacks that append its name and the event to a
 * shared trace. Tests drive the router either through the scene's Tap and Drag or finger by
 * finger, stepping frames in between.
 */
#include <gmock/gmock.h>

#include "platform/TestScene.h"
#include "platform/input/EventTrigger.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Probe.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public testing::Test {
protected:
    static constexpr Vec2 LEFT{100, 100};
    static constexpr Vec2 RIGHT{300, 100};

    SceneObject& AddTarget(const std::string& name, Vec2 point) {
        SceneObject& target = Scene::Root().AddChild(name).Place(point, {100, 100}, Anchor::BOTTOM_LEFT);
        // The touch area is on a child while the trigger is on its parent, so events must find
        // their way up the tree.
        target.AddChild("Face").Stretch().Add<TouchArea>();
        // The inner callback keeps its own copy of the finished line, because name and note are
        // gone when it runs.
        const auto note = [&](const char* what) { return [this, line = name + what] { trace.push_back(line); }; };
        auto& trigger = target.Add<EventTrigger>();
        trigger.onEnter = note(".enter");
        trigger.onClick = note(".click");
        trigger.onExit = note(".exit");
        return target;
    }

    static SceneObject& AddBlocker() { return Scene::Root().AddChild("Blocker").Stretch().Add<TouchArea>().Object(); }

    // Declared before the scene, so it outlives the triggers that write to it.
    Trace trace;
    TestScene scene{{.sortingLayers = {"Back", "Front"}}};
    InputRouter& input = scene.engine.Inputs();
};

TEST_F(InputTest, ATapGoesToTheTopmostTargetBySortingLayerThenTreeOrder) {
    SceneObject& first = AddTarget("first", LEFT);
    AddTarget("second", LEFT);
    scene.Tap(LEFT);
    first.SetSortingLayer("Front");
    scene.Tap(LEFT);
    EXPECT_THAT(trace,
                ElementsAre("second.enter", "second.click", "second.exit", "first.enter", "first.click", "first.exit"));
}

TEST_F(InputTest, ASwipeEntersEachTargetOnItsWayAndClicksNone) {
    AddTarget("left", LEFT);
    AddTarget("right", RIGHT);
    // The targets leave a gap of 100 between them, so the left one is exited before the right one
    // is entered.
    scene.Drag(LEFT, RIGHT - LEFT);
    EXPECT_THAT(trace, ElementsAre("left.enter", "left.exit", "right.enter", "right.exit"));
}

TEST_F(InputTest, FingersAreIndependentAndTheBackgroundLiftsThemWithoutAClick) {
    AddTarget("left", LEFT);
    AddTarget("right", RIGHT);
    input.FingerDown(0, LEFT);
    input.FingerDown(1, RIGHT);
    input.FingerUp(0, LEFT);
    scene.Frames();
    // Finger 1 is still down here, so its target gets an exit without a click.
    scene.engine.EnterBackground();
    EXPECT_THAT(trace, ElementsAre("left.enter", "right.enter", "left.click", "left.exit", "right.exit"));
}

TEST_F(InputTest, ABlockerStopsFingersButNotEmulatedEvents) {
    SceneObject& target = AddTarget("target", LEFT);
    SceneObject& blocker = AddBlocker();
    scene.Tap(LEFT);
    EXPECT_THAT(trace, IsEmpty());

    EmulatePointer(target, PointerAction::CLICK);
    // Taking the trace also empties it for the next check.
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("target.click"));

    blocker.Add<CanvasGroup>().blocksTouches = false;
    scene.Tap(LEFT);
    EXPECT_THAT(trace, testing::Contains("target.click"));
}

TEST_F(InputTest, APressThatWasCoveredMeanwhileDoesNotClick) {
    AddTarget("target", LEFT);
    input.FingerDown(0, LEFT);
    scene.Frames();
    // The release now lands on the blocker, so the click is dropped, but the target still gets its
    // exit.
    AddBlocker();
    input.FingerUp(0, LEFT);
    scene.Frames();
    EXPECT_THAT(trace, ElementsAre("target.enter", "target.exit"));
}

}  // namespace
}  // namespace henvale
