/*
 * Reads scene time, frame length and real time from the current engine's clock.
 */
#include "platform/scene/Time.h"

#include "platform/scene/Engine.h"

namespace henvale::Time {

double Now() {
    return Engine::Current().Clock().scene;
}

float Delta() {
    return Engine::Current().Clock().delta;
}

double SinceStartup() {
    return Engine::Current().Clock().real;
}

}  // namespace henvale::Time
