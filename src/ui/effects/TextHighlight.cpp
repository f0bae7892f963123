/*
 * Drives a label's alpha with a sine of the time since startup, so labels that use this clock
 * pulse in step whenever they were created.
 */
#include "ui/effects/TextHighlight.h"

#include <cmath>

#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {

namespace {

constexpr float FAINTEST = 0.3f;
constexpr double RADIANS_PER_SECOND = 4;

}  // namespace

void TextHighlight::Awake() {
    if (!text) text = Object().Get<Text>();
}

void TextHighlight::Update() {
    const auto wave = static_cast<float>(std::sin(RADIANS_PER_SECOND * Time::SinceStartup()));
    // Maps the sine from -1..1 to 0..1 and then to FAINTEST..1: a wave of 0 gives an alpha of
    // 0.65.
    text->color.a = Lerp(FAINTEST, 1.0f, (wave + 1) / 2);
}

}  // namespace henvale
