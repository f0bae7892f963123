#pragma once

#include "platform/scene/SingleInstance.h"
#include "ui/offers/AbstractLeftMenuItem.h"

namespace henvale {

/// Advertises the next egg cooker. It has no countdown.
class LeftMenuEggCookerBehaviour final : public AbstractLeftMenuItem,
                                         public SingleInstance<LeftMenuEggCookerBehaviour> {
public:
    Handle<SceneObject> particles;
    /// The index of the cooker on offer.
    int eggCookerLevel = 0;

    void SetEggCookerLevel(int level);
    void HideParticles(bool hide);

private:
    void Awake() override;
    void ActionWhenActivated() override;
    void ActionWhenDeactivated() override;
    void CollectPressedAction() override;

    Routine CheckParticleDisableStatus();

    RoutineId _particleCheck;
};

}  // namespace henvale
