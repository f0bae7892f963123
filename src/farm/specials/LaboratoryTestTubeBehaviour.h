#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace henvale {

class Image;
class ItemSlotBehaviour;
class TransformBounce;

/// A test tube that tumbles to a nest, bursts over it and mutates its hen.
class LaboratoryTestTubeBehaviour final : public Component {
public:
    /// World units a second.
    float speed = 1;
    AudioClip startFlyingSound;
    AudioClip explosionSound;
    Handle<SceneObject> beakerParticles;
    Handle<TransformBounce> bounce;
    Handle<Image> spriteRenderer;

    /// The level decides which mutations may come of it. A nest that is replaced meanwhile is left alone.
    void FlyTowardsTarget(ItemSlotBehaviour& newTarget, int roomLevel);

private:
    Routine Fly(Vec2 targetPosition);
    Routine Explode();
    void MutateTarget();

    Handle<ItemSlotBehaviour> itemSlot;
    int _roomLevel = 1;
};

}  // namespace henvale
