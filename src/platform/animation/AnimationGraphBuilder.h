#pragma once

#include "platform/animation/AnimationGraph.h"

namespace henvale {

/// Writes a graph as one chain. Parameters come into being by being named. Keep the result in a static.
///
///     static const auto graph = AnimationGraphBuilder()
///         .State("idle", Clip().Loop().ScaleY("Body", Keys::Swing(1, 1.04f, 1.6f)))
///         .State("peck", Clip().Rotation("Head", {{0, 0}, {0.08f, -30}, {0.3f, 0}}))
///         .FromAny("peck").On("Tap").IfEquals("TapIndex", 0)
///         .From("peck", "idle").AtEnd().Fade(0.1f)
///         .Layer({.blend = LayerBlend::ADD, .weightParameter = "StressLevel"})
///         .State("tremble", Clip().Loop().X("Body", Keys::Swing(-2, 2, 0.08f)))
///         .Build();
class AnimationGraphBuilder {
public:
    struct LayerSettings {
        LayerBlend blend = LayerBlend::OVERRIDE;
        float weight = 1;
        std::string weightParameter;  ///< A float that multiplies the weight.
    };

    /// Starts the next layer. Layer 0 is there from the start.
    AnimationGraphBuilder& Layer(const LayerSettings& settings);
    /// A layer starts in its first state.
    AnimationGraphBuilder& State(std::string name, const Clip& clip = {});
    /// A parameter's first value, where that is not 0 or false.
    AnimationGraphBuilder& Initially(const std::string& parameter, float value);

    // Transitions, between states already added to this layer. The first one that may be taken wins.

    AnimationGraphBuilder& From(const std::string& from, const std::string& to);
    /// With a trigger it restarts `to` as well; without, it only leaves the other states.
    AnimationGraphBuilder& FromAny(const std::string& to);

    // These describe the latest transition. All its conditions must hold.

    AnimationGraphBuilder& On(const std::string& trigger);
    AnimationGraphBuilder& If(const std::string& flag) { return IfEquals(flag, 1); }
    AnimationGraphBuilder& IfNot(const std::string& flag) { return IfEquals(flag, 0); }
    AnimationGraphBuilder& IfEquals(const std::string& parameter, int value);
    AnimationGraphBuilder& IfAbove(const std::string& parameter, float value);
    AnimationGraphBuilder& IfBelow(const std::string& parameter, float value);
    /// Only once that share of the clip has played.
    AnimationGraphBuilder& AtEnd(float exitTime = 1);
    /// Blends in from the pose of that moment. Without it the change is a cut.
    AnimationGraphBuilder& Fade(float seconds, Ease ease = Ease::SMOOTH);

    SharedAnimationGraph Build() const;

private:
    int ParameterIndex(const std::string& name);
    int StateIndex(const std::string& name) const;
    AnimationGraph::Transition& LatestTransition();
    AnimationGraphBuilder& Require(const std::string& parameter, AnimationGraph::Condition::Test test, float value);

    AnimationGraph _graph{.layers = std::vector<AnimationGraph::Layer>(1)};
};

struct FlagGraphSettings {
    Clip off;
    Clip on;
    float seconds = 0.2f;
    Ease ease = Ease::SMOOTH;  ///< Of the fade to "on"; the way back is always smooth.
    bool startsOn = false;
};

/// Two states, "off" and "on", that follow a bool: `FlagGraph("Show", {.off = Clip().Y("Panel", -200)})`.
SharedAnimationGraph FlagGraph(const std::string& flag, const FlagGraphSettings& settings);

/// One clip, in the state "play", from the moment the animator is enabled.
SharedAnimationGraph ClipGraph(const Clip& clip);

/// Rests in `idle`, in the state "idle", and plays `clip` once, in the state "play", at each firing of a trigger.
SharedAnimationGraph TriggerGraph(const std::string& trigger, const Clip& clip, const Clip& idle = {});

}  // namespace henvale
