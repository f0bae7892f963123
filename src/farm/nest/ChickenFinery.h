#pragma once

#include <vector>

#include "core/data/ChickData.h"
#include "core/data/MutationData.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace henvale {

class Image;
struct Mutation;

/// What sets one hen apart from the next, colour aside: the shine of a precious type and the marks of her mutations.
class ChickenFinery final : public Component {
public:
    struct Shimmer {
        ChickData::ShimmeringType type;
        Sprite onHen;
        Sprite onEgg;
        Template particles;
    };
    struct Mark {
        MutationData::MutationType type;
        Handle<SceneObject> worn;
    };

    std::vector<Shimmer> shimmers;
    Handle<Image> henShine;
    Handle<Image> eggShine;

    std::vector<Mark> marks;
    /// Every mutant has these.
    Handle<SceneObject> spots;

    void ShowShimmer(ChickData::ShimmeringType type);
    void ShowMutations(const std::vector<Mutation>& mutations);

private:
    Handle<SceneObject> _shimmerParticles;
};

}  // namespace henvale
