/*
 * Restarts the idle animation from a random point whenever the object is enabled, at a speed
 * between 0.8 and 1.2 times the normal one.
 */
#include "ui/sprites/AnimationOffset.h"

#include "platform/animation/Animator.h"
#include "platform/device/Random.h"
#include "platform/scene/SceneObject.h"

namespace henvale {
namespace {

constexpr float SLOWEST = 0.8f;
constexpr float FASTEST = 1.2f;

}  // namespace

void AnimationOffset::OnEnable() {
    auto* animator = Object().Get<Animator>();
    if (!animator) return;
    animator->Play("chick-idle", 0, Decor::Value());
    animator->SetSpeed(Decor::Range(SLOWEST, FASTEST));
}

}  // namespace henvale
