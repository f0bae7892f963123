/*
 * Turns the time since a start into progress and reads the curve there; a duration of zero or less
 * counts as finished, which also avoids the division.
 */
#include "ui/effects/ImageEffectData.h"

#include "platform/scene/Time.h"

namespace henvale {

float ImageEffectData::EvaluateFrom(double startTime) const {
    return EvaluateAt(duration > 0 ? static_cast<float>(Time::Now() - startTime) / duration : 1);
}

}  // namespace henvale
