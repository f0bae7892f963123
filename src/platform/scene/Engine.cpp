/*
 * Owns a run of the app and fixes the order in which its parts take their turns. Frame moves the
 * clocks, then runs starts, physics, input, updates, routines and late updates, and finally the
 * end-of-frame work. A scene change is only noted when requested; AdvanceSceneLoad carries it out
 * after all that, when the old scene's hooks for the frame are done.
 */
#include "platform/scene/Engine.h"

#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/input/InputRouter.h"
#include "platform/scene/ClassWide.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Time.h"

namespace henvale {

Engine::Engine(AppDefinition definition, Vec2 canvasSize)
    : _definition(std::move(definition)),
      _stage(std::make_unique<Stage>()),
      _scheduler(std::make_unique<Scheduler>()),
      _input(std::make_unique<InputRouter>()) {
    // Comes first, because building the first scene runs code that looks up the current engine.
    _current = this;
    ClassWideBase::ResetAll();
    SetCanvasSize(canvasSize);
    _load.scene = &_definition.scenes.at(0);
    AdvanceSceneLoad();
    Settle();
}

// Routines refer to their components, and components to the systems.
Engine::~Engine() {
    _scheduler.reset();
    // Systems go last and newest first. The engine stays current until they are gone, so their
    // destructors can still reach it.
    _stage.reset();
    while (!_systems.empty()) _systems.pop_back();
    _current = nullptr;
}

std::size_t Engine::NewSystemIndex() {
    static std::size_t count = 0;
    return count++;
}

void Engine::Install(std::size_t index, std::unique_ptr<EngineSystem> system) {
    // Indexes count on through the whole process, so the table may have gaps: installing index 3
    // first makes it 4 long.
    if (index >= _systemsByType.size()) _systemsByType.resize(index + 1);
    _systemsByType[index] = _systems.emplace_back(std::move(system)).get();
}

template <class Visit>
void Engine::ForEachSystem(Visit visit) {
    // NOLINTNEXTLINE(modernize-loop-convert): a system may bring another into being.
    for (std::size_t i = 0; i < _systems.size(); ++i) visit(*_systems[i]);
}

void Engine::Frame(double realSeconds) {
    _clocks.real += realSeconds;
    // Scene time stands still in the background, while real time runs on. After a long stall it is
    // cut short, which also limits how many physics steps one frame has to catch up on.
    if (!_inBackground) AdvanceSceneTime(Clamp(realSeconds, 0.0, Time::LONGEST_FRAME));
    // After the clocks, so that a wait begun by a service's callback lasts into the next frame like any other.
    if (Device::Exists()) Device::Current().Update(realSeconds, _inBackground);
    if (_inBackground) return;

    _stage->RunStarts();
    StepPhysics();
    _input->Dispatch();
    _stage->RunUpdates();
    _scheduler->RunDue();
    _stage->RunLateUpdates();
    ForEachSystem([realSeconds](EngineSystem& system) { system.EndFrame(realSeconds); });
    _scheduler->RunEndOfFrame();
    _stage->EndFrame();
    AdvanceSceneLoad();
    Settle();
}

void Engine::AdvanceSceneTime(double seconds) {
    _clocks.scene += seconds;
    _clocks.delta = static_cast<float>(seconds);
    _clocks.fixedBacklog += seconds;
    _scheduler->BeginFrame(seconds, _clocks.real);
}

void Engine::FinishDrawing() {
    ForEachSystem([](EngineSystem& system) { system.AfterDraw(); });
}

void Engine::Settle() {
    ForEachSystem([](EngineSystem& system) { system.Settle(); });
}

void Engine::StepPhysics() {
    // A backlog of 2.5 steps runs two and leaves half a step, from which PhysicsWorld::EndFrame
    // works out how far to move what is shown.
    for (; _clocks.fixedBacklog >= Time::FIXED_STEP; _clocks.fixedBacklog -= Time::FIXED_STEP) {
        _stage->RunFixedUpdates();
        ForEachSystem([](EngineSystem& system) { system.FixedStep(); });
    }
}

void Engine::EnterBackground() {
    SetInBackground(true);
}

void Engine::EnterForeground() {
    SetInBackground(false);
}

void Engine::SetInBackground(bool inBackground) {
    // A repeated call does nothing, so quitting from the background does not announce a second
    // pause.
    if (std::exchange(_inBackground, inBackground) == inBackground) return;
    _input->CancelAll();
    ForEachSystem([inBackground](EngineSystem& system) { system.OnPause(inBackground); });
    _stage->NotifyPause(inBackground);
}

void Engine::Quit() {
    EnterBackground();
    _stage->NotifyQuit();
}

void Engine::SetCanvasSize(Vec2 size) {
    _stage->Root().Place(size / 2, size);
}

void Engine::RequestScene(std::string_view name, bool held) {
    for (const SceneDefinition& scene : _definition.scenes) {
        if (scene.name != name) continue;
        // Replaces a load that is still pending, along with its progress.
        _load = {.scene = &scene, .held = held};
        return;
    }
    Log::Error("No scene \"{}\".", name);
}

float Engine::PreparedShare() const {
    // No pending load, or one with nothing to prepare, counts as done, which also avoids dividing
    // by zero. Three of four steps give 0.75.
    if (!_load.scene || _load.scene->preparation.empty()) return 1;
    return static_cast<float>(_load.stepsDone) / static_cast<float>(_load.scene->preparation.size());
}

void Engine::AdvanceSceneLoad() {
    if (!_load.scene) return;
    // A held load does one step a call and then waits, even when all are done; otherwise the
    // remaining steps run at once.
    while (_load.stepsDone < _load.scene->preparation.size()) {
        _load.scene->preparation[_load.stepsDone++]();
        if (_load.held) break;
    }
    if (_load.held) return;

    // The request is emptied before the scene is built, so that one made by the new scene's own
    // hooks survives until the next call.
    _scene = std::exchange(_load, {}).scene;
    _stage->ClearScene();
    _clocks.scene = 0;
    // Time left over from the old scene must not cause physics steps in the new one.
    _clocks.fixedBacklog = 0;
    _stage->Build(_stage->Root(), [this] { _scene->build(_stage->Root()); });
    _stage->RunStarts();
}

}  // namespace henvale
