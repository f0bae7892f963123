/*
 * Builds the routines that scale an object or slide its anchors into place. Each StartEffect reads
 * the goal from the object at once and hands Play a function that sets the pose for a blend
 * factor. Play calls it frame by frame and once more with 1 when its frame is destroyed. The
 * object therefore has to be in its resting pose when an effect is started.
 */
#include "ui/effects/TransformEffectData.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "ui/effects/TransformEffectHandler.h"

namespace henvale {

namespace {

/// Calls `pose` each frame with the effect's blend factor, and with 1 at the end, or when it is cut short.
Routine Play(const TransformEffectData* effect, double startTime, std::function<void(float)> pose) {
    struct EndPose {
        const std::function<void(float)>& pose;
        ~EndPose() { pose(1); }
    };
    // Refers to the routine's own parameter, which outlives the routine's locals, so the function
    // still exists when the destructor calls it.
    const EndPose endPose{pose};
    // The start may lie ahead by the handler's delay. The loop runs during that wait as well, with
    // progress below 0, so the object is posed from the first frame on.
    while (Time::Now() - startTime <= effect->duration) {
        pose(effect->EvaluateFrom(startTime));
        co_await NextFrame{};
    }
}

}  // namespace

float TransformEffectData::EvaluateFrom(double startTime) const {
    return EvaluateAt(duration > 0 ? static_cast<float>(Time::Now() - startTime) / duration : 1);
}

Routine TransformEffectScaleData::StartEffect(TransformEffectHandler& target) const {
    const Handle<SceneObject> object = target.Object();
    const Vec2 from = Vec2::All(EvaluateAt(0));
    // An object at scale zero would have nothing to grow to, so the curve's last value becomes the
    // goal. With a curve from 0 to 1, an object at zero grows to 1 and an object at 2 grows to 2.
    const Vec2 to = object->scale == Vec2{} && EvaluateAt(1) > 0 ? Vec2::All(EvaluateAt(1)) : object->scale;
    return Play(this, Time::Now() + target.delay, [object, from, to](float blend) {
        if (object) object->scale = Lerp(from, to, blend);
    });
}

Routine TransformEffectAnchorData::StartEffect(TransformEffectHandler& target) const {
    const Handle<SceneObject> object = target.Object();
    const Rect end{object->anchorMin, object->anchorMax};
    return Play(this, Time::Now() + target.delay, [object, end, offset = anchorOffsetStart](float blend) {
        if (!object) return;
        // Both anchors move by the same remainder, which keeps their distance. An offset of (0,
        // -1) at blend 0.25 leaves (0, -0.75), and blend 1 leaves nothing.
        const Vec2 remaining = Lerp(offset, Vec2{}, blend);
        object->anchorMin = end.min + remaining;
        object->anchorMax = end.max + remaining;
    });
}

}  // namespace henvale
