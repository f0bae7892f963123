/*
 * Fades an image in with a routine that blends from a fainter start to the image's own colour.
 * TriggerEffect stops the running fade before it starts Fade, which gets its own copy of the
 * settings. Fade takes the colour it finds as its goal, so the old routine must have put the full
 * colour back by then.
 */
#include "ui/effects/ImageEffectHandler.h"

#include "platform/graphics/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {

void ImageEffectHandler::TriggerEffect() {
    StopAllRoutines();
    auto* image = Object().Get<Image>();
    if (effectDataImageColor && image) StartRoutine(Fade(image, *effectDataImageColor));
}

void ImageEffectHandler::OnEnable() {
    if (playOnAwake) TriggerEffect();
}

Routine ImageEffectHandler::Fade(Handle<Image> image, ImageEffectData effect) {
    // Also a fade that is cut short leaves the full colour, which the next one fades to.
    struct EndColor {
        Handle<Image> image;
        Color color;
        ~EndColor() {
            if (image) image->color = color;
        }
    };
    const EndColor end{image, image->color};
    // Only the alpha differs from the goal: an alpha of 0.8 and a first curve value of 0.5 start
    // the fade at 0.4.
    const Color start = end.color.WithAlpha(end.color.a * effect.EvaluateAt(0));
    const double startTime = Time::Now();
    // The clock already runs here. A delay of 0.04 in a duration of 0.1 makes the fade begin at
    // progress 0.4, and a delay as long as the duration leaves no fade.
    if (delay > 0) co_await Seconds(delay);
    while (image && Time::Now() - startTime < effect.duration) {
        image->color = Lerp(start, end.color, effect.EvaluateFrom(startTime));
        co_await NextFrame{};
    }
}

}  // namespace henvale
