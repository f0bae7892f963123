#pragma once

#include <memory>
#include <optional>

#include "platform/animation/Clip.h"

namespace henvale {

/// How a layer goes over those below it.
enum class LayerBlend {
    OVERRIDE,  ///< Its tracks replace theirs.
    ADD,       ///< Its moves, turns and scales come on top of theirs; its other tracks replace.
};

/// Layers of states and the transitions between them, with all names resolved to indices. Made by
/// `AnimationGraphBuilder` or `FlagGraph`, and shared by any number of animators.
struct AnimationGraph {
    static constexpr int NONE = -1;

    struct Parameter {
        std::string name;
        float value = 0;
    };

    /// One property of one target.
    struct Channel {
        std::string target;
        Clip::Property property;
    };

    struct Track {
        int channel;
        Curve curve;
        std::vector<int> sprites;
    };

    struct State {
        std::string name;
        std::vector<Track> tracks;
        float length = 0;
        bool loops = false;
        int timeParameter = NONE;
    };

    struct Condition {
        enum class Test { EQUAL, ABOVE, BELOW };
        int parameter;
        Test test;
        float value;
    };

    struct Transition {
        int from = NONE;  ///< NONE leaves any state.
        int to = 0;
        int trigger = NONE;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float fade = 0;
        Ease ease = Ease::SMOOTH;
    };

    struct Layer {
        LayerBlend blend = LayerBlend::OVERRIDE;
        float weight = 1;
        int weightParameter = NONE;
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    std::vector<Parameter> parameters;
    std::vector<Channel> channels;
    std::vector<std::string> sprites;
    std::vector<Layer> layers;
};

using SharedAnimationGraph = std::shared_ptr<const AnimationGraph>;

}  // namespace henvale
