/*
 * Checks timers that are read directly but finished by a TimerController living in the scene.
 * Progress and time left are computed on demand, whereas done changes when the timer is processed.
 * The fixture therefore puts a controller in the scene before a test creates its first timer.
 */
#include "ui/timers/Timeri.h"

#include <gtest/gtest.h>

#include "platform/TestScene.h"
#include "platform/device/SimulatedDevice.h"
#include "ui/timers/TimerController.h"

namespace henvale {
namespace {

class Timers : public testing::Test {
protected:
    SimulatedDevice device;
    TestScene scene;
    SceneObject& host = scene.Build([](SceneObject& root) { root.Add<TimerController>(); });
};

TEST_F(Timers, AnswerAtOnceButAreDoneOnlyAtAPhysicsStep) {
    Timeri timer(4);
    // Starting a quarter of the way into 4 seconds leaves 3.
    timer.StartAt(0.25f);
    EXPECT_FLOAT_EQ(timer.Progress(), 0.25f);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 3);

    const double end = timer.startTime + 4;
    timer.Process(end);
    EXPECT_FALSE(timer.done) << "the duration must have passed, not just been reached";

    scene.Wait(3.1);
    EXPECT_TRUE(timer.done);
    // The planned end is recorded, not the slightly later step that noticed it.
    EXPECT_DOUBLE_EQ(timer.doneTime, end);
    EXPECT_GT(timer.Progress(), 1);
}

TEST_F(Timers, StayDoneUntilRestartedOrStopped) {
    Timeri timer;
    timer.Start();
    timer.SpeedUp(2);
    scene.Wait(0.1);
    timer.SetProgress(0);
    timer.SetDuration(9);
    EXPECT_TRUE(timer.done);

    timer.Stop();
    scene.Wait(10);
    EXPECT_FALSE(timer.done);
}

TEST_F(Timers, LeaveTheListWhenDestroyedAndMayOutliveIt) {
    const Timeri survivor;
    { const Timeri passing; }
    EXPECT_EQ(TimerController::Instance()->Timers().size(), 1U);
    // The controller goes first and survivor at the end of the test, so a timer's destructor has
    // to cope without one.
    host.Destroy();
    scene.Frames();
}

}  // namespace
}  // namespace henvale
