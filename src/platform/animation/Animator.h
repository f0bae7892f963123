#pragma once

#include <memory>
#include <string_view>

#include "platform/animation/AnimationGraph.h"
#include "platform/graphics/BeforeDraw.h"
#include "platform/scene/Component.h"

namespace henvale {

class AnimationLayer;
class AnimationRig;

/// Plays an animation graph on its object and the descendants, at the end of each frame in which something moves.
/// Each time it is enabled it starts from the graph's first states; parameters are kept, and accepted while inactive.
class Animator final : public Component, BeforeDraw {
public:
    enum class Posing {
        ALWAYS,
        /// For animation that no rule or touch depends on: the states run, but only a drawn frame poses the objects,
        /// and only while they are on the screen.
        COSMETIC,
    };

    explicit Animator(SharedAnimationGraph graph, Posing posing = Posing::ALWAYS);
    ~Animator() override;

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Triggers are offered to the graph in the order they were set; one that no transition takes is dropped.
    void SetTrigger(std::string_view name);

    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Cuts to a state, that share of the way into its clip. An unknown state or layer changes nothing.
    void Play(std::string_view state, int layer = 0, float normalisedTime = 0);
    std::string_view CurrentState(int layer = 0) const;

    void SetLayerWeight(int layer, float weight);

    void SetSpeed(float speed);
    float Speed() const { return _speed; }

private:
    friend class AnimationSystem;

    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeDraw() override;

    int FindParameter(std::string_view name) const;
    void Wake();
    void CatchUp();
    /// Returns whether the next frame needs a step too.
    bool Step();
    void TakeTransitions(int trigger);
    void Pose();
    bool IsMoving() const;

    SharedAnimationGraph _graph;
    Posing _posing;
    std::vector<AnimationGraph::Parameter> _parameters;  ///< The graph's, then any others that were set.
    std::vector<int> _triggers;
    std::vector<AnimationLayer> _layers;
    std::unique_ptr<AnimationRig> _rig;
    double _clock = 0;  ///< The scene time that the layers have been advanced to.
    float _speed = 1;
    bool _stepping = false;
    bool _poseIsFinal = false;
};

}  // namespace henvale
