#pragma once

#include "platform/animation/AnimationLayer.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Handle.h"

namespace henvale {

class CanvasGroup;
class Graphic;
class Image;
class SceneObject;

/// A graph's channels, bound to the objects under one animator.
class AnimationRig {
public:
    /// Logs each target that is missing, and goes on without it.
    AnimationRig(const AnimationGraph& graph, SceneObject& root);

    /// Blends the layers, lowest first, over the rest pose and moves the objects there.
    void Pose(std::span<const AnimationLayer> layers);
    /// Takes back the pose's places, sizes, fades and tints. False if it had changed none of them.
    bool ReturnToRest();

private:
    struct Binding {
        Clip::Property property;
        Handle<SceneObject> object;
        Handle<CanvasGroup> group;
        Handle<Graphic> graphic;
        Handle<Image> image;

        float value = 0;  ///< The blend so far.
        float rest = 0;
        /// What the rig last left in the property. Anything else was put there from outside, as a new rest pose.
        std::optional<float> written;
        Sprite restSprite;
        Sprite writtenSprite;

        bool Attach(SceneObject& target);
        /// Null for a property that is not a number, and once its holder is gone.
        float* Number() const;
        std::optional<float> Read();
        void Begin();
        void Blend(ChannelSample sample, float layerWeight, LayerBlend blend);
        void Write(const AnimationGraph& graph);
    };

    const AnimationGraph& _graph;
    std::vector<Binding> _bindings;
    std::vector<ChannelSample> _samples;
};

}  // namespace henvale
