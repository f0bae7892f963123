/*
 * Turns a chain of calls that name states, parameters and targets into a graph that refers to them
 * by index. States and transitions go into the last layer, and the calls that describe a
 * transition change that layer's last one, so the order of the chain decides what a call applies
 * to. Parameters, channels and sprites belong to the whole graph and are added at first mention,
 * whereas a state must exist before a transition names it. The functions at the end wrap the chain
 * for common shapes.
 */
#include "platform/animation/AnimationGraphBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace henvale {
namespace {

using Test = AnimationGraph::Condition::Test;

/// The index of the first element that `matches`, which is `fresh` if there was none.
template <class T, class Predicate>
int FindOrAdd(std::vector<T>& list, T fresh, Predicate matches) {
    // With no match this equals the old size, which is just the index that the pushed element
    // gets.
    const int index = static_cast<int>(std::ranges::find_if(list, matches) - list.begin());
    if (index == Count(list)) list.push_back(std::move(fresh));
    return index;
}

}  // namespace

int AnimationGraphBuilder::ParameterIndex(const std::string& name) {
    // An empty name means that no parameter is wanted, as for a layer without a weight parameter,
    // so none is created for it.
    if (name.empty()) return AnimationGraph::NONE;
    return FindOrAdd(_graph.parameters, {name}, [&name](const auto& parameter) { return parameter.name == name; });
}

// Searches the current layer only, and finds the first of two states with the same name.
int AnimationGraphBuilder::StateIndex(const std::string& name) const {
    const auto& states = _graph.layers.back().states;
    const auto found = std::ranges::find(states, name, &AnimationGraph::State::name);
    if (found == states.end()) throw std::logic_error("No animation state \"" + name + "\" in this layer.");
    return static_cast<int>(found - states.begin());
}

AnimationGraph::Transition& AnimationGraphBuilder::LatestTransition() {
    auto& transitions = _graph.layers.back().transitions;
    if (transitions.empty()) throw std::logic_error("No animation transition to describe.");
    return transitions.back();
}

AnimationGraphBuilder& AnimationGraphBuilder::Layer(const LayerSettings& settings) {
    _graph.layers.push_back({settings.blend, settings.weight, ParameterIndex(settings.weightParameter)});
    return *this;
}

AnimationGraphBuilder& AnimationGraphBuilder::State(std::string name, const Clip& clip) {
    AnimationGraph::State state{.name = std::move(name),
                                .length = clip._length,
                                .loops = clip._loops,
                                .timeParameter = ParameterIndex(clip._timeParameter)};
    for (const Clip::Track& track : clip._tracks) {
        // Clips that animate the same property of the same target share one channel, across states
        // and layers. That is what lets their values be faded and laid over each other.
        const int channel = FindOrAdd(_graph.channels, {track.target, track.property}, [&track](const auto& known) {
            return known.target == track.target && known.property == track.property;
        });
        state.tracks.push_back({channel, track.curve});
        for (const std::string& id : track.sprites) {
            const int sprite = FindOrAdd(_graph.sprites, id, [&id](const std::string& known) { return known == id; });
            // The curve's values pick from this list, so a repeated id keeps its place here though
            // the graph stores it once: in a fresh graph, frames a, b, a become 0, 1, 0.
            state.tracks.back().sprites.push_back(sprite);
        }
    }
    _graph.layers.back().states.push_back(std::move(state));
    return *this;
}

AnimationGraphBuilder& AnimationGraphBuilder::Initially(const std::string& parameter, float value) {
    const int index = ParameterIndex(parameter);
    // For an empty name the index is -1, which `at` answers with an exception.
    _graph.parameters.at(index).value = value;
    return *this;
}

AnimationGraphBuilder& AnimationGraphBuilder::From(const std::string& from, const std::string& to) {
    _graph.layers.back().transitions.push_back({.from = StateIndex(from), .to = StateIndex(to)});
    return *this;
}

AnimationGraphBuilder& AnimationGraphBuilder::FromAny(const std::string& to) {
    _graph.layers.back().transitions.push_back({.to = StateIndex(to)});
    return *this;
}

AnimationGraphBuilder& AnimationGraphBuilder::On(const std::string& trigger) {
    LatestTransition().trigger = ParameterIndex(trigger);
    return *this;
}

AnimationGraphBuilder& AnimationGraphBuilder::Require(const std::string& parameter, Test test, float value) {
    // Without this an empty name would be stored as NONE, and the layer looks up a condition's
    // parameter without testing for that.
    if (parameter.empty()) throw std::logic_error("An animation condition needs a parameter.");
    LatestTransition().conditions.push_back({ParameterIndex(parameter), test, value});
    return *this;
}

AnimationGraphBuilder& AnimationGraphBuilder::IfEquals(const std::string& parameter, int value) {
    return Require(parameter, Test::EQUAL, static_cast<float>(value));
}

AnimationGraphBuilder& AnimationGraphBuilder::IfAbove(const std::string& parameter, float value) {
    return Require(parameter, Test::ABOVE, value);
}

AnimationGraphBuilder& AnimationGraphBuilder::IfBelow(const std::string& parameter, float value) {
    return Require(parameter, Test::BELOW, value);
}

AnimationGraphBuilder& AnimationGraphBuilder::AtEnd(float exitTime) {
    LatestTransition().exitTime = exitTime;
    return *this;
}

AnimationGraphBuilder& AnimationGraphBuilder::Fade(float seconds, Ease ease) {
    LatestTransition().fade = seconds;
    LatestTransition().ease = ease;
    return *this;
}

SharedAnimationGraph AnimationGraphBuilder::Build() const {
    auto graph = std::make_shared<AnimationGraph>(_graph);
    for (AnimationGraph::Layer& layer : graph->layers) {
        // A layer starts in state 0 and reads it without a check, so an empty layer gets one
        // nameless state that has no tracks.
        if (layer.states.empty()) layer.states.emplace_back();
    }
    return graph;
}

SharedAnimationGraph FlagGraph(const std::string& flag, const FlagGraphSettings& settings) {
    AnimationGraphBuilder graph;
    if (settings.startsOn) {
        // The flag has to start at 1 here, or the transition to "off" would be open at the first
        // step.
        graph.State("on", settings.on).State("off", settings.off).Initially(flag, 1);
    } else {
        graph.State("off", settings.off).State("on", settings.on);
    }
    graph.From("off", "on").If(flag).Fade(settings.seconds, settings.ease);
    graph.From("on", "off").IfNot(flag).Fade(settings.seconds);
    return graph.Build();
}

SharedAnimationGraph ClipGraph(const Clip& clip) {
    return AnimationGraphBuilder().State("play", clip).Build();
}

SharedAnimationGraph TriggerGraph(const std::string& trigger, const Clip& clip, const Clip& idle) {
    AnimationGraphBuilder graph;
    graph.State("idle", idle).State("play", clip);
    // Having a trigger, this transition is open from "play" itself too, so a firing in mid-clip
    // starts the clip over.
    graph.FromAny("play").On(trigger);
    graph.From("play", "idle").AtEnd();
    return graph.Build();
}

}  // namespace henvale
