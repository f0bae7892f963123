/*
 * Flies a tube to a nest, bursts it there and mutates the hen. FlyTowardsTarget stores the target
 * and starts Fly, which moves the tube by elapsed time and then awaits Explode. Explode plays its
 * stages in order, calls MutateTarget between them and destroys the object last. One tube
 * therefore serves a single throw.
 */
#include "farm/specials/LaboratoryTestTubeBehaviour.h"

#include "farm/mutations/MutationManager.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "platform/graphics/Image.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/EffectController.h"
#include "ui/effects/TransformBounce.h"

namespace henvale {

namespace {

constexpr float START_SCALE = 0.01f;
constexpr float GROWTH_PER_FRAME = 0.0025f;
constexpr float DEGREES_PER_FRAME = 2.5f;

// Shares of the way
constexpr float FULL_SIZE_FROM = 0.9f;
constexpr float ARRIVED_FROM = 0.99f;

// The stages of the explosion, one after the other
constexpr double BOUNCE_SECONDS = 0.3;
constexpr double BREW_SECONDS = 1.2;
constexpr double FIZZLE_SECONDS = 0.3;
constexpr double LINGER_SECONDS = 0.1;

constexpr float EXPLOSION_PITCH = 0.5f;

}  // namespace

void LaboratoryTestTubeBehaviour::FlyTowardsTarget(ItemSlotBehaviour& newTarget, int roomLevel) {
    itemSlot = newTarget;
    _roomLevel = roomLevel;
    AudioController::Instance()->PlayGUISound(startFlyingSound);
    // The position is taken once, at launch; the tube does not follow a nest that moves.
    StartRoutine(Fly(newTarget.Object().WorldPosition()));
}

Routine LaboratoryTestTubeBehaviour::Fly(Vec2 targetPosition) {
    SceneObject& tube = spriteRenderer->Object();
    const Vec2 originalScale = std::exchange(tube.scale, Vec2::All(START_SCALE));
    const Vec2 startPosition = Object().WorldPosition();
    const float journeyLength = (targetPosition - startPosition).Length();
    const double startTime = Time::Now();

    for (float covered = 0; covered < ARRIVED_FROM;) {
        co_await NextFrame();
        // A tube that starts on its target counts as arrived at once, which also avoids a division
        // by zero. At speed 1 over 2 units, full size comes at 1.8 seconds and the flight ends at
        // about 1.98.
        covered = journeyLength > 0 ? static_cast<float>(Time::Now() - startTime) * speed / journeyLength : 1;
        if (covered >= FULL_SIZE_FROM) {
            tube.scale = originalScale;
        } else if (tube.scale.x < originalScale.x) {
            // Growth goes by frames and the way by time, so a short flight may reach 90% while the
            // tube is still small; it then jumps to full size.
            tube.scale += Vec2::All(GROWTH_PER_FRAME);
        }
        tube.rotation += DEGREES_PER_FRAME;
        Object().SetWorldPosition(Lerp(startPosition, targetPosition, covered));
    }
    co_await Explode();
}

Routine LaboratoryTestTubeBehaviour::Explode() {
    bounce->BounceOnce();
    co_await Seconds(BOUNCE_SECONDS);

    // Only the picture is hidden; the object itself lasts until the particles are done.
    spriteRenderer->Object().SetActive(false);
    beakerParticles->SetActive(true);
    EffectController::Instance()->FlashScreen();
    AudioController::Instance()->PlayGUISound(explosionSound, 1, EXPLOSION_PITCH, false);
    co_await Seconds(BREW_SECONDS);

    // The mutation comes 1.5 seconds after arrival, 0.3 for the bounce and 1.2 for the brew.
    MutateTarget();
    co_await Seconds(FIZZLE_SECONDS);

    beakerParticles->SetActive(false);
    co_await Seconds(LINGER_SECONDS);
    Object().Destroy();
}

void LaboratoryTestTubeBehaviour::MutateTarget() {
    // The nest may have gone during the flight or the explosion.
    if (!itemSlot) return;
    // If no mutation is offered for this level, the hen stays as it is.
    if (const std::optional<int> mutationId = MutationManager::Instance()->RandomMutationId(_roomLevel)) {
        itemSlot->Mutate(*mutationId);
    }
}

}  // namespace henvale
