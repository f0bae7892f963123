/*
 * Connects each channel of a graph to a property of a scene object, and writes the blended layers
 * there. A pose has three passes over the bindings: `Begin` notes the rest value, `Blend` adds one
 * layer at a time, and `Write` stores the result. `written` ties one pose to the next, since it
 * tells the rig's own value from one that other code has set. Bindings and samples are both
 * indexed by channel, so their order must stay that of the graph.
 */
#include "platform/animation/AnimationRig.h"

#include <cmath>

#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/SceneObject.h"

namespace henvale {
namespace {

using enum Clip::Property;

/// The value of a sprite channel that stands for the image's own picture.
constexpr float REST_SPRITE = -1;

// These are blended as a distance from the rest value, starting at 0, and added to it at the end.
bool IsOffset(Clip::Property property) {
    return property == X || property == Y || property == ROTATION;
}

// These are blended as a multiple of the rest value, starting at 1.
bool IsFactor(Clip::Property property) {
    return property == SCALE_X || property == SCALE_Y;
}

}  // namespace

AnimationRig::AnimationRig(const AnimationGraph& graph, SceneObject& root)
    : _graph(graph), _samples(graph.channels.size()) {
    _bindings.reserve(graph.channels.size());
    for (const AnimationGraph::Channel& channel : graph.channels) {
        // A binding is kept even if it cannot attach, since leaving it out would shift the indices
        // of those after it. It then has no `written` value, and `Write` passes over it.
        Binding& binding = _bindings.emplace_back(Binding{channel.property});
        SceneObject* target = channel.target.empty() ? &root : root.FindChild(channel.target);
        if (!target || !binding.Attach(*target)) {
            Log::Warning("The animator of \"{}\" cannot animate \"{}\".", root.name, channel.target);
        }
    }
}

void AnimationRig::Pose(std::span<const AnimationLayer> layers) {
    for (Binding& binding : _bindings) binding.Begin();
    for (const AnimationLayer& layer : layers) {
        const float weight = layer.EffectiveWeight();
        if (weight == 0) continue;
        layer.Sample(_samples);
        for (std::size_t i = 0; i < _bindings.size(); ++i) _bindings[i].Blend(_samples[i], weight, layer.Blend());
    }
    for (Binding& binding : _bindings) binding.Write(_graph);
}

bool AnimationRig::ReturnToRest() {
    bool moved = false;
    for (Binding& binding : _bindings) {
        float* number = binding.Number();
        // A number that no longer equals `written` was changed after the pose, and is left as it
        // is.
        if (!number || *number != binding.written || *number == binding.rest) continue;
        // `written` follows along, so that the next `Begin` does not take the restored value for a
        // change from outside.
        binding.written = *number = binding.rest;
        moved = true;
    }
    return moved;
}

bool AnimationRig::Binding::Attach(SceneObject& target) {
    object = target;
    if (property == ALPHA) {
        group = target.Get<CanvasGroup>();
        if (!group) group = target.Add<CanvasGroup>();
    }
    if (property == RED || property == GREEN || property == BLUE) graphic = target.Get<Graphic>();
    if (property == SPRITE) image = target.Get<Image>();
    // For a sprite this first read also records the image's own picture as the one to rest on.
    return Read().has_value();
}

float* AnimationRig::Binding::Number() const {
    if (!object) return nullptr;
    switch (property) {
        case X: return &object->position.x;
        case Y: return &object->position.y;
        case ROTATION: return &object->rotation;
        case SCALE_X: return &object->scale.x;
        case SCALE_Y: return &object->scale.y;
        case ALPHA: return group ? &group->alpha : nullptr;
        case RED: return graphic ? &graphic->color.r : nullptr;
        case GREEN: return graphic ? &graphic->color.g : nullptr;
        case BLUE: return graphic ? &graphic->color.b : nullptr;
        default: return nullptr;
    }
}

std::optional<float> AnimationRig::Binding::Read() {
    if (const float* number = Number()) return *number;
    if (property == ACTIVE && object) return static_cast<float>(object->IsActiveSelf());
    if (property != SPRITE || !image) return std::nullopt;
    // The picture is still the one the rig left, so its index is reported. Any other picture
    // becomes the new rest sprite below.
    if (written && image->sprite == writtenSprite) return written;
    restSprite = writtenSprite = image->sprite;
    return REST_SPRITE;
}

void AnimationRig::Binding::Begin() {
    const std::optional<float> found = Read();
    // For example, at rest 10 with an offset of 5 the rig wrote 15. If 15 is found, the rest stays
    // 10; if other code has set 40, the rest becomes 40 and the same offset now leads to 45.
    if (found && found != written) rest = *found;
    written = found;
    value = IsOffset(property) ? 0 : (IsFactor(property) ? 1 : rest);
}

void AnimationRig::Binding::Blend(ChannelSample sample, float layerWeight, LayerBlend blend) {
    const float share = sample.weight * layerWeight;
    const float contribution = sample.weightedValue * layerWeight;
    if (IsDiscrete(property)) {
        // The layer replaces the picture from half weight up. The division undoes the weighting,
        // and the rounding brings back a whole index.
        if (share >= 0.5f) value = std::round(contribution / share);
    } else if (blend == LayerBlend::ADD && IsOffset(property)) {
        value += contribution;
    } else if (blend == LayerBlend::ADD && IsFactor(property)) {
        // A scale of 1.2 at a share of 0.5 multiplies by 1 - 0.5 + 0.6 = 1.1, and a share of 0
        // leaves the value alone.
        value *= 1 - share + contribution;
    } else {
        value = value * (1 - share) + contribution;
    }
}

void AnimationRig::Binding::Write(const AnimationGraph& graph) {
    constexpr float ROUNDING_ERROR = 1e-5f;
    if (!written || !object) return;

    if (float* number = Number()) {
        *number = IsOffset(property) ? rest + value : (IsFactor(property) ? rest * value : Clamp01(value));
        written = *number;
    } else if (property == ACTIVE) {
        // Not a discrete property, so in a fade between 1 and 0 the object stays active until
        // almost nothing of the 1 is left.
        const bool active = value > ROUNDING_ERROR;
        written = static_cast<float>(active);
        if (active != object->IsActiveSelf()) object->SetActive(active);
    } else if (property == SPRITE && value != written) {
        writtenSprite = value == REST_SPRITE ? restSprite : Sprite(graph.sprites[std::lround(value)]);
        image->sprite = writtenSprite;
        written = value;
    }
}

}  // namespace henvale
