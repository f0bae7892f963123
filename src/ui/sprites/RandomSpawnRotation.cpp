/*
 * Replaces the object's rotation on start with a random one between -15 and 15.
 */
#include "ui/sprites/RandomSpawnRotation.h"

#include "platform/device/Random.h"
#include "platform/scene/SceneObject.h"

namespace henvale {
namespace {

constexpr float WIDEST_TILT = 15;

}  // namespace

void RandomSpawnRotation::Start() {
    Object().rotation = Decor::Range(-WIDEST_TILT, WIDEST_TILT);
}

}  // namespace henvale
