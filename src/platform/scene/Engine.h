#pragma once

#include <memory>
#include <vector>

#include "platform/scene/AppDefinition.h"
#include "platform/scene/Screen.h"

namespace henvale {

class InputRouter;
class Scheduler;
class Stage;

/// A part of the engine that lives for one run and outlasts its objects, such as the physics world.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    /// After the components' `FixedUpdate`.
    virtual void FixedStep() {}
    /// After the components' `LateUpdate`.
    virtual void EndFrame(double /*realSeconds*/) {}
    /// Last in the frame, after destruction and any scene load: what it leaves is what is drawn and touched next.
    virtual void Settle() {}
    /// After a frame has been drawn, which never happens without a renderer.
    virtual void AfterDraw() {}
    virtual void OnPause(bool /*paused*/) {}
};

/// One run of the app, without a window: whoever owns it feeds it time and input, and may draw it. Making one resets
/// the class-wide values and loads the first scene. Destroying one runs no hooks, like a process that dies.
class Engine {
public:
    explicit Engine(AppDefinition definition, Vec2 canvasSize = Screen::DESIGN_SIZE);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current() { return *_current; }
    static bool IsRunning() { return _current != nullptr; }

    /// Plays one frame: Start, physics steps, input, Update, routines, LateUpdate, end-of-frame routines,
    /// destruction, scene load. In the background only the real clock moves.
    void Frame(double realSeconds);

    /// Renderers call this when they are done with the scene.
    void FinishDrawing();

    void EnterBackground();
    void EnterForeground();
    bool IsInBackground() const { return _inBackground; }
    /// Goes to the background and tells the components that the app quits.
    void Quit();

    void SetCanvasSize(Vec2 size);

    /// The run's one system of that type, made on first use.
    template <class T>
    T& System() {
        static const std::size_t index = NewSystemIndex();
        if (index >= _systemsByType.size() || !_systemsByType[index]) Install(index, std::make_unique<T>());
        return static_cast<T&>(*_systemsByType[index]);
    }

    const AppDefinition& Definition() const { return _definition; }
    Stage& Objects() { return *_stage; }
    Scheduler& Routines() { return *_scheduler; }
    InputRouter& Inputs() { return *_input; }

    struct Clocks {
        double scene = 0;
        double real = 0;
        float delta = 0;
        double fixedBacklog = 0;  ///< Scene time that no physics step has covered yet.
    };
    const Clocks& Clock() const { return _clocks; }

    /// What the game has asked of the app, for the engine's owner to honour.
    struct Requests {
        int frameRate = 60;
        bool keepScreenAwake = false;
        bool quit = false;
    };
    Requests requests;

    void RequestScene(std::string_view name, bool held);
    void ReleaseHeldScene() { _load.held = false; }
    /// The share of the requested scene's preparation that is done.
    float PreparedShare() const;
    std::string_view SceneName() const { return _scene->name; }

private:
    struct SceneLoad {
        const SceneDefinition* scene = nullptr;
        std::size_t stepsDone = 0;
        bool held = false;
    };

    static std::size_t NewSystemIndex();
    void Install(std::size_t index, std::unique_ptr<EngineSystem> system);
    template <class Visit>
    void ForEachSystem(Visit visit);
    void SetInBackground(bool inBackground);
    void AdvanceSceneTime(double seconds);
    void StepPhysics();
    void AdvanceSceneLoad();
    void Settle();

    static inline Engine* _current = nullptr;

    AppDefinition _definition;
    Clocks _clocks;
    SceneLoad _load;
    const SceneDefinition* _scene = nullptr;
    bool _inBackground = false;
    std::vector<std::unique_ptr<EngineSystem>> _systems;  ///< In the order of this run's first uses.
    std::vector<EngineSystem*> _systemsByType;
    std::unique_ptr<Stage> _stage;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<InputRouter> _input;
};

}  // namespace henvale
