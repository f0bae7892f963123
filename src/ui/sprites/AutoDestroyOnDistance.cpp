/*
 * Checks the world position each frame against a field 5 units wide and 8 high, centred on the
 * origin.
 */
#include "ui/sprites/AutoDestroyOnDistance.h"

#include "platform/scene/SceneObject.h"

namespace henvale {
namespace {

/// In world units.
constexpr Rect PLAY_FIELD{{-2.5f, -4}, {2.5f, 4}};

}  // namespace

void AutoDestroyOnDistance::Update() {
    if (!PLAY_FIELD.Contains(Object().WorldPosition())) Object().Destroy();
}

}  // namespace henvale
