/*
 * Measures the processor time and the allocations of scene frames that are not drawn. One
 * benchmark fills the scene with objects that have nothing to do, the other with objects that all
 * move. Both build their scene first and then pass it to RunFrames, which lets it settle before it
 * counts.
 */
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "platform/TestScene.h"
#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/controls/Button.h"
#include "platform/controls/LineLayout.h"
#include "platform/controls/ScrollView.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace henvale {
namespace {

class Spinner final : public Component {
    void Update() override { Object().rotation += 1; }
};

// Keeps a routine waiting for as long as the object lives, so that resuming it is part of the
// measured frames.
class Poller final : public Component {
    void Start() override { StartRoutine(Poll()); }

    static Routine Poll() {
        while (true) co_await Seconds(0.1);
    }
};

void RunFrames(benchmark::State& state, TestScene& scene) {
    // Lets first-time work, such as starting components and growing buffers, happen before the
    // count.
    scene.Wait(2);
    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Read right around the frame, so that allocations made between iterations do not count.
        const std::size_t before = AllocationCount();
        scene.Frames();
        allocations += AllocationCount() - before;
    }
    // A total over all iterations and not an average, so even a single allocation shows.
    state.counters["allocations"] = static_cast<double>(allocations);
}

/// A frame should cost the same however many objects have nothing to do.
void IdleObjectsFrame(benchmark::State& state) {
    TestScene scene;
    const auto flag = FlagGraph("Show", {.off = Clip().Y(Clip::SELF, -10)});
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& idle = Scene::Root().AddChild("Idle");
        idle.Add<Button>();
        idle.Add<Animator>(flag);
        idle.Add<ParticleSystem>(ParticleSettings{.rate = 10, .loop = true});
        idle.Add<Collider>(Collider::Settings{});
        idle.Add<RigidBody>().SetSimulated(false);

        SceneObject& inactive = idle.AddChild("Inactive");
        inactive.Add<Spinner>();
        // Its Spinner has an Update that would turn it in every frame if the object were active.
        inactive.SetActive(false);
    }
    RunFrames(state, scene);
}
// The two sizes are there to be compared: the closer their times, the less an idle object costs.
BENCHMARK(IdleObjectsFrame)->Arg(1)->Arg(10'000);

/// Everything moves but nothing is created, so "allocations" should be 0.
void QuietFrame(benchmark::State& state) {
    TestScene scene;
    const ScrollView& list = ScrollView::AddTo(Scene::Root().AddChild("List").Stretch());
    list.content->Add<VerticalLayout>(VerticalLayout::Settings{.stretch = true, .fit = true});
    Scene::Root().AddChild("Floor").Add<Collider>(Collider::Settings{.shape = Collider::Shape::BOX, .size = {100, 1}});

    const auto bob = ClipGraph(Clip().Loop().Y("Icon", Keys::Swing(0, 10, 1)));
    for (int i = 0; i < 30; ++i) {
        SceneObject& row = list.content->AddChild("Row").Place({}, {0, 100});
        // The name has to match the one in the clip, which moves this child from the row's
        // Animator while the Spinner turns it.
        row.AddChild("Icon").Add<Spinner>();
        row.Add<Animator>(bob);
        row.Add<Poller>();

        SceneObject& ball = Scene::Root().AddChild("Ball");
        ball.SetWorldPosition({static_cast<float>(i), 2});
        // Full bounce keeps the balls from coming to rest. They start 1 apart and are 0.3 wide, so
        // neighbours do not touch.
        ball.Add<Collider>(Collider::Settings{.size = {0.3f, 0.3f}, .bounce = 1});
        ball.Add<RigidBody>();
    }
    RunFrames(state, scene);
}
BENCHMARK(QuietFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace henvale
