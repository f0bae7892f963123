/*
 * Counts the seconds down by frame time and shows them after a fixed 3 and the minutes.
 */
#include "ui/sprites/SimpleDemoTimer.h"

#include <fmt/format.h>
#include <cmath>

#include "platform/graphics/Text.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {
void SimpleDemoTimer::Update() {
    timeLeft -= Time::Delta();
    if (timeLeft <= 0) {
        // Adds a minute instead of resetting to it, so the overshoot carries over: -0.01 becomes
        // 59.99.
        timeLeft += SECONDS_PER_MINUTE;
        --min;
    }
    if (auto* label = Object().Get<Text>()) label->SetText(fmt::format("3:{}:{}", min, std::lrint(timeLeft)));
}

}  // namespace henvale
