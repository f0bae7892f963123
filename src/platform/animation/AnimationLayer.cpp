/*
 * Keeps the current state of one layer, the time spent in it and the fade into it, and turns these
 * into one sample per channel. The owner advances the time, then asks for transitions, then
 * samples. A transition with a fade freezes the present pose in `_fadeFrom`, and later samples mix
 * that still picture with the running new state. Parameters are read afresh at each use, so a
 * change made by the owner counts at the next call.
 */
#include "platform/animation/AnimationLayer.h"

#include <algorithm>
#include <cmath>

namespace henvale {

AnimationLayer::AnimationLayer(const AnimationGraph& graph, const AnimationGraph::Layer& layer,
                               const Parameters& parameters)
    : weight(layer.weight), _graph(graph), _layer(layer), _parameters(parameters), _fadeFrom(graph.channels.size()) {}

float AnimationLayer::EffectiveWeight() const {
    const bool scaled = _layer.weightParameter != AnimationGraph::NONE;
    return Clamp01(scaled ? weight * _parameters[_layer.weightParameter].value : weight);
}

void AnimationLayer::Enter(int state) {
    _state = state;
    _time = _fadeTime = 0;
    _fadeLength = 0;
}

// An unknown name changes nothing. Otherwise any fade is dropped, and the state starts at that
// share of its length: 0.5 of a 2-second clip starts at 1 second.
void AnimationLayer::Play(std::string_view state, float normalisedTime) {
    const auto found = std::ranges::find(_layer.states, state, &AnimationGraph::State::name);
    if (found == _layer.states.end()) return;
    Enter(static_cast<int>(found - _layer.states.begin()));
    _time = normalisedTime * found->length;
}

void AnimationLayer::Advance(double seconds) {
    _time += seconds;
    _fadeTime += seconds;
}

// A time parameter takes the place of the clock, and its value is read as seconds into the clip.
double AnimationLayer::Time() const {
    return RunsOnTheClock() ? _time : _parameters[State().timeParameter].value;
}

bool AnimationLayer::Leaves(const AnimationGraph::Transition& transition) const {
    if (transition.from != AnimationGraph::NONE) return transition.from == _state;
    return transition.to != _state || transition.trigger != AnimationGraph::NONE;
}

bool AnimationLayer::HasReached(const AnimationGraph::Transition& transition) const {
    // The time is not wrapped in a looping state, so an exit time of 2 waits for two full rounds:
    // 3 seconds for a clip of 1.5.
    return !transition.exitTime || Time() >= *transition.exitTime * State().length;
}

bool AnimationLayer::Holds(const AnimationGraph::Condition& condition) const {
    const float value = _parameters[condition.parameter].value;
    switch (condition.test) {
        case AnimationGraph::Condition::Test::EQUAL: return value == condition.value;
        case AnimationGraph::Condition::Test::ABOVE: return value > condition.value;
        case AnimationGraph::Condition::Test::BELOW: return value < condition.value;
    }
    return false;
}

bool AnimationLayer::TakeTransition(int trigger) {
    const auto holds = [this](const AnimationGraph::Condition& condition) { return Holds(condition); };
    const auto open = std::ranges::find_if(_layer.transitions, [&](const AnimationGraph::Transition& transition) {
        return transition.trigger == trigger && Leaves(transition) && HasReached(transition) &&
               std::ranges::all_of(transition.conditions, holds);
    });
    if (open == _layer.transitions.end()) return false;

    // Has to come before `Enter`, which switches the state and clears the fade that `Sample`
    // reads.
    if (open->fade > 0) Sample(_fadeFrom);
    Enter(open->to);
    _fadeLength = open->fade;
    _fadeEase = open->ease;
    return true;
}

bool AnimationLayer::IsMoving() const {
    const AnimationGraph::State& state = State();
    const bool playing = RunsOnTheClock() && state.length > 0 && (state.loops || _time < state.length);
    return (playing || IsFading()) && EffectiveWeight() > 0;
}

bool AnimationLayer::AwaitsExitTime() const {
    // Conditions are left out here, so a transition still counts as awaited while its conditions
    // fail.
    return RunsOnTheClock() && std::ranges::any_of(_layer.transitions, [this](const auto& transition) {
               return Leaves(transition) && !HasReached(transition);
           });
}

// `samples` may be `_fadeFrom` itself, when a new fade interrupts this one.
void AnimationLayer::Sample(std::span<ChannelSample> samples) const {
    // For instance, a quarter of the way in, an old value of 10 and a new one of 20 give 7.5 + 5 =
    // 12.5 at weight 1. If the new state has no track for the channel, the weight is 0.75, and the
    // layers below show through by the rest.
    const float arrived = IsFading() ? Eased(_fadeEase, static_cast<float>(_fadeTime / _fadeLength)) : 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = {_fadeFrom[i].weightedValue * (1 - arrived), _fadeFrom[i].weight * (1 - arrived)};
    }

    const AnimationGraph::State& state = State();
    const auto time = static_cast<float>(state.loops && state.length > 0 ? std::fmod(Time(), state.length) : Time());
    for (const AnimationGraph::Track& track : state.tracks) {
        float value = track.curve.Evaluate(time);
        if (!track.sprites.empty()) value = static_cast<float>(track.sprites[std::lround(value)]);

        ChannelSample& sample = samples[track.channel];
        if (IsDiscrete(_graph.channels[track.channel].property)) {
            // Discrete values cannot be mixed, so the new state's value takes over at the very
            // start of a fade.
            sample = {value, 1};
        } else {
            sample = {sample.weightedValue + value * arrived, sample.weight + arrived};
        }
    }
}

}  // namespace henvale
