/*
 * Logs an exception that game code threw, with the place and the object's name beside its message.
 */
#include "platform/scene/Guarded.h"

#include "platform/device/Log.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void LogFailure(const Component& component, const char* where, const std::exception& failure) {
    Log::Error("Exception in {} of \"{}\": {}", where, component.Object().name, failure.what());
}

}  // namespace henvale
