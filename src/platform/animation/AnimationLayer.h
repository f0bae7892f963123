#pragma once

#include <span>
#include <string_view>

#include "platform/animation/AnimationGraph.h"

namespace henvale {

/// What a layer has to say about one channel. The value is multiplied by the weight, so samples blend by plain sums.
struct ChannelSample {
    float weightedValue = 0;
    float weight = 0;  ///< Zero where no track plays.
};

/// Whether the property jumps from value to value, with nothing in between.
constexpr bool IsDiscrete(Clip::Property property) {
    return property == Clip::Property::SPRITE;
}

/// The state machine of one layer of one animator.
class AnimationLayer {
public:
    using Parameters = std::vector<AnimationGraph::Parameter>;

    /// The graph and the parameters must outlive it.
    AnimationLayer(const AnimationGraph& graph, const AnimationGraph::Layer& layer, const Parameters& parameters);

    float weight;

    const AnimationGraph::State& State() const { return _layer.states[_state]; }
    LayerBlend Blend() const { return _layer.blend; }
    /// With the weight parameter, from 0 to 1.
    float EffectiveWeight() const;

    void Restart() { Enter(0); }
    void Play(std::string_view state, float normalisedTime);
    void Advance(double seconds);
    /// Takes the first open transition that needs that trigger (or none, for NONE). Returns whether there was one.
    bool TakeTransition(int trigger);

    /// Whether the passing of time alone changes the pose.
    bool IsMoving() const;
    /// Whether the passing of time alone may open a transition.
    bool AwaitsExitTime() const;

    /// Fills in one sample for each channel of the graph.
    void Sample(std::span<ChannelSample> samples) const;

private:
    void Enter(int state);
    bool Leaves(const AnimationGraph::Transition& transition) const;
    bool HasReached(const AnimationGraph::Transition& transition) const;
    bool Holds(const AnimationGraph::Condition& condition) const;
    bool IsFading() const { return _fadeTime < _fadeLength; }
    bool RunsOnTheClock() const { return State().timeParameter == AnimationGraph::NONE; }
    double Time() const;

    const AnimationGraph& _graph;
    const AnimationGraph::Layer& _layer;
    const Parameters& _parameters;
    std::vector<ChannelSample> _fadeFrom;
    int _state = 0;
    double _time = 0;
    double _fadeTime = 0;
    float _fadeLength = 0;
    Ease _fadeEase = Ease::SMOOTH;
};

}  // namespace henvale
