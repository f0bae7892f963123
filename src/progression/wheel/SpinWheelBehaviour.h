#pragma once

#include <vector>

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace henvale {

class Animator;
class SliceItemBehaviour;
struct AudioEventData;
struct SpinWheelItemData;

/// Builds the wheel from its slices and turns it, ticking, until the drawn slice is under the pointer.
class SpinWheelBehaviour : public Component {
public:
    Handle<SceneObject> wheel;
    /// Flicks on its trigger "Click".
    Handle<Animator> pointer;
    /// Has a `SliceItemBehaviour` on its root.
    Template itemPrefab;
    /// Inside `wheel`.
    Handle<SceneObject> itemContainer;
    Handle<SceneObject> disabledOverlay;
    const AudioEventData* spinClickSound = nullptr;
    /// The share of the way that is still to go, from 1 to 0, over the share of the time that has passed.
    Curve speedCurve;

    std::vector<Handle<SliceItemBehaviour>> slices;
    bool spinning = false;
    int targetIndex = 0;

    /// The items must outlive the slices.
    void SetSlices(const std::vector<SpinWheelItemData>& items);
    /// Covers the wheel while it cannot spin. It does not switch the component off.
    void SetEnabled(bool enabled);
    void SpinToRandom();
    /// The prize of the running spin, or else of the last.
    const SpinWheelItemData& TargetItem() const;

private:
    void Update() override;

    void SpinToIndex(int index);
    void StartSpin();
    void SpinUpdate();
    void OnStopSpin();

    double startTime = 0;
    float spinDuration = 5;
    int spinRoundsAmt = 0;
    /// Degrees.
    float spinStartAngle = 0;
    float spinTargetAngle = 0;
    /// Where it last ticked.
    float lastAngle = 0;
};

}  // namespace henvale
