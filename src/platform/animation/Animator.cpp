/*
 * Runs the layers of one object by the clock and poses the object through a rig, working only
 * while there is something to do. A change calls `Wake`, which enters the animator in the system's
 * list; `Settle` then calls `Step`, which advances the time, takes transitions and tells whether
 * another step is needed. With `Posing::ALWAYS` the pose is part of the step, while a cosmetic one
 * is made just before drawing and taken back after it. `CatchUp` measures from a stored clock, so
 * time without steps is made up later.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationRig.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {

/// Steps the animators that have something to do, and forgets them once they rest.
class AnimationSystem final : public EngineSystem {
public:
    void Add(Animator& animator) {
        // The flag keeps an animator from being listed twice. It stays true during the animator's
        // own step, so a wake from inside is not added here but shows in what `Step` returns.
        if (!std::exchange(animator._stepping, true)) _animators.emplace_back(animator);
    }

    void Settle() override {
        std::size_t kept = 0;
        // NOLINTNEXTLINE(modernize-loop-convert): a pose may activate more animators.
        for (std::size_t i = 0; i < _animators.size(); ++i) {
            Animator* animator = _animators[i];
            if (!animator) continue;
            animator->_stepping = animator->IsActiveAndEnabled() && animator->Step();
            // Moves the animators that go on to the front. `kept` never passes `i`, so no entry is
            // overwritten before its turn.
            if (animator->_stepping) _animators[kept++] = animator;
        }
        _animators.resize(kept);
    }

    void NoteCosmeticPose(Animator& animator) { _posedForDrawing.emplace_back(animator); }

    // A cosmetic pose lasts only while it is drawn, so that touches and rules meet the same scene with a window as
    // without. The latest goes first, since it may lie on top of another.
    void AfterDraw() override {
        for (; !_posedForDrawing.empty(); _posedForDrawing.pop_back()) {
            Animator* animator = _posedForDrawing.back();
            // Once the pose has been taken back it must be made again for the next drawing, even
            // if nothing moves.
            if (animator && animator->_rig->ReturnToRest()) animator->_poseIsFinal = false;
        }
    }

private:
    std::vector<Handle<Animator>> _animators;
    std::vector<Handle<Animator>> _posedForDrawing;
};

namespace {

/// How far a cosmetic animator's pictures may reach beyond its object's position.
constexpr float COSMETIC_REACH = 200;
/// Ends a circle of transitions that are all open at once.
constexpr int MAX_TRANSITIONS_IN_A_ROW = 8;

}  // namespace

Animator::Animator(SharedAnimationGraph graph, Posing posing)
    : BeforeDraw(this), _graph(std::move(graph)), _posing(posing), _parameters(_graph->parameters) {
    _layers.reserve(_graph->layers.size());
    // The layers refer to the graph and to this animator's own copy of the parameters, so
    // animators that share a graph keep separate values.
    for (const AnimationGraph::Layer& layer : _graph->layers) _layers.emplace_back(*_graph, layer, _parameters);
}

// Defined where `AnimationRig` is a complete type, which a `unique_ptr` needs in order to delete
// it.
Animator::~Animator() = default;

int Animator::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(_parameters, name, &AnimationGraph::Parameter::name);
    return found == _parameters.end() ? AnimationGraph::NONE : static_cast<int>(found - _parameters.begin());
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!std::isfinite(value)) return;
    const int index = FindParameter(name);
    if (index == AnimationGraph::NONE) {
        // No layer refers to a name that the graph lacks, so this needs no wake. The value is kept
        // for `GetFloat`, and appending leaves the known indices valid.
        _parameters.push_back({std::string(name), value});
    } else if (std::exchange(_parameters[index].value, value) != value) {
        Wake();
    }
}

float Animator::GetFloat(std::string_view name) const {
    const int index = FindParameter(name);
    return index == AnimationGraph::NONE ? 0 : _parameters[index].value;
}

void Animator::SetTrigger(std::string_view name) {
    const int index = FindParameter(name);
    if (index == AnimationGraph::NONE) return;
    // A trigger waits at most once, in the place of its latest firing.
    std::erase(_triggers, index);
    _triggers.push_back(index);
    Wake();
}

void Animator::Play(std::string_view state, int layer, float normalisedTime) {
    if (!IsValidIndex(_layers, layer)) return;
    // The time up to now belongs to the old state. Left for the next step, it would be added to
    // the new one.
    CatchUp();
    _layers[layer].Play(state, normalisedTime);
    Wake();
}

std::string_view Animator::CurrentState(int layer) const {
    return _layers.at(layer).State().name;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (IsValidIndex(_layers, layer) && std::exchange(_layers[layer].weight, weight) != weight) Wake();
}

void Animator::SetSpeed(float speed) {
    // Settles the time gone by at the old speed before the new one applies.
    CatchUp();
    _speed = std::max(speed, 0.0f);
    Wake();
}

void Animator::OnEnable() {
    // Time spent disabled is not counted.
    _clock = Time::Now();
    Wake();
}

void Animator::OnDisable() {
    for (AnimationLayer& layer : _layers) layer.Restart();
}

void Animator::Wake() {
    _poseIsFinal = false;
    if (IsActiveAndEnabled()) Engine::Current().System<AnimationSystem>().Add(*this);
}

void Animator::CatchUp() {
    if (!IsActiveAndEnabled()) return;
    const double now = Time::Now();
    // If the clock stood at 12 and now reads 0.3, then 0.3 seconds are counted.
    const double seconds = now >= _clock ? now - _clock : now;  // A scene load restarts the clock.
    _clock = now;
    for (AnimationLayer& layer : _layers) layer.Advance(seconds * _speed);
}

void Animator::TakeTransitions(int trigger) {
    for (AnimationLayer& layer : _layers) {
        // A layer that does not respond to the trigger is skipped. One that does may go straight
        // on through transitions that need none.
        if (trigger != AnimationGraph::NONE && !layer.TakeTransition(trigger)) continue;
        int taken = 0;
        while (taken < MAX_TRANSITIONS_IN_A_ROW && layer.TakeTransition(AnimationGraph::NONE)) ++taken;
    }
}

bool Animator::Step() {
    CatchUp();
    // Transitions without a trigger go first, so a state whose exit time has come is left before a
    // trigger is tried against the state that follows it.
    TakeTransitions(AnimationGraph::NONE);
    for (const int trigger : _triggers) TakeTransitions(trigger);
    // Cleared whether or not a layer took them, so a trigger does not wait for a later state. This
    // comes before the pose, so that one fired by a hook during the pose is kept for the next
    // step.
    _triggers.clear();

    _poseIsFinal = false;
    if (_posing == Posing::ALWAYS) Pose();
    const bool awaitsExit = _speed > 0 && std::ranges::any_of(_layers, &AnimationLayer::AwaitsExitTime);
    // A cosmetic animator is stepped on only for an exit time, since its movement is worked out
    // when drawing.
    return awaitsExit || (_posing == Posing::ALWAYS && !_poseIsFinal);
}

void Animator::OnBeforeDraw() {
    if (_posing != Posing::COSMETIC || _poseIsFinal) return;
    // The negative inset widens the screen by the reach: a width of 1000 takes in positions from
    // -200 to 1200. Beyond that the clock is left alone, and the time is made up at the next
    // `CatchUp`.
    const Rect reach = Rect{{}, Screen::Size()}.Inset(Insets::All(-COSMETIC_REACH));
    if (!reach.Contains(Object().ScreenPosition())) return;
    CatchUp();
    Pose();
    Engine::Current().System<AnimationSystem>().NoteCosmeticPose(*this);
}

bool Animator::IsMoving() const {
    return _speed > 0 && std::ranges::any_of(_layers, &AnimationLayer::IsMoving);
}

void Animator::Pose() {
    // The rig looks up its targets once, at the first pose, so the named children must exist by
    // then.
    if (!_rig) _rig = std::make_unique<AnimationRig>(*_graph, Object());
    // Set first: the hooks of an object that the pose activates may wake this animator again.
    _poseIsFinal = !IsMoving();
    _rig->Pose(_layers);
}

}  // namespace henvale
