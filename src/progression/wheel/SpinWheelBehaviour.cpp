/*
 * Lays out the slices in a circle and spins the wheel to one that is drawn beforehand. StartSpin
 * fixes the target, the duration and the number of rounds; Update then only plays the turn along
 * speedCurve, and OnStopSpin reports the prize to the dialog. SetSlices must have filled the wheel
 * before a spin, since the target is an index into slices.
 */
#include "progression/wheel/SpinWheelBehaviour.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"
#include "progression/wheel/SliceItemBehaviour.h"
#include "progression/wheel/SpinWheelDialog.h"
#include "ui/audio/AudioController.h"

namespace henvale {

namespace {

/// Between neighbouring slices, as a share of a turn.
constexpr float SLICE_GAP = 2.5f / FULL_TURN;
constexpr int MOST_EXTRA_ROUNDS = 7;
constexpr float SHORTEST_SPIN_SECONDS = 4;
constexpr float LONGEST_SPIN_SECONDS = 7;

float WithinOneTurn(float degrees) {
    // -90 becomes 270: floor(-0.25) is -1, so one turn is added.
    return degrees - FULL_TURN * std::floor(degrees / FULL_TURN);
}

}  // namespace

void SpinWheelBehaviour::SetSlices(const std::vector<SpinWheelItemData>& items) {
    slices.clear();
    for (SceneObject* oldSlice : itemContainer->Children()) oldSlice->DestroyImmediate();

    const float share = 1 / static_cast<float>(items.size());
    for (const SpinWheelItemData& item : items) {
        auto* slice = Instantiate(itemPrefab, itemContainer).Get<SliceItemBehaviour>();
        slice->SetItem(&item);
        // slices.size() is the index of the slice being added. With 8 items the share is 0.125, so
        // slice 2 is placed at 0.25, a quarter turn.
        slice->SetUI(share - SLICE_GAP, share * static_cast<float>(slices.size()));
        slices.emplace_back(slice);
    }
}

void SpinWheelBehaviour::SetEnabled(bool enabled) {
    disabledOverlay->SetActive(!enabled);
}

const SpinWheelItemData& SpinWheelBehaviour::TargetItem() const {
    return *slices.at(targetIndex)->item;
}

void SpinWheelBehaviour::SpinToRandom() {
    const int index = Random::Range(0, Count(slices));
    Log::Info("random index: {}", index);
    SpinToIndex(index);
}

void SpinWheelBehaviour::SpinToIndex(int index) {
    targetIndex = index;
    StartSpin();
}

void SpinWheelBehaviour::StartSpin() {
    // Prizes grow with the farm's earnings, which the last spin may have added to.
    for (SliceItemBehaviour* slice : slices) slice->UpdateUI();
    spinRoundsAmt = Random::Range(1, MOST_EXTRA_ROUNDS + 1);
    spinDuration = Random::Range(SHORTEST_SPIN_SECONDS, LONGEST_SPIN_SECONDS);
    spinStartAngle = WithinOneTurn(wheel->rotation);
    // Turning the wheel back by the slice's own angle brings that slice to the top: index 2 of 8
    // sits at 90 degrees and needs -90.
    spinTargetAngle = static_cast<float>(-targetIndex) / static_cast<float>(slices.size()) * FULL_TURN;
    startTime = Time::Now();
    spinning = true;
}

void SpinWheelBehaviour::Update() {
    if (spinning) SpinUpdate();
}

void SpinWheelBehaviour::SpinUpdate() {
    const float progress = static_cast<float>(Time::Now() - startTime) / spinDuration;
    // From 30 to -90 with 3 rounds the way is 1320, so the wheel starts at -1410, which looks the
    // same as 30. The added 1 keeps the way positive even with one round, a start near 360 and a
    // target near -360.
    const float way = spinTargetAngle - spinStartAngle + static_cast<float>(spinRoundsAmt + 1) * FULL_TURN;
    wheel->rotation = spinTargetAngle - way * speedCurve.Evaluate(progress);

    const float angle = WithinOneTurn(wheel->rotation);
    const float halfSlice = FULL_TURN / 2 / static_cast<float>(slices.size());
    if (std::abs(angle - lastAngle) >= halfSlice) {
        lastAngle = angle;
        PlaySound(spinClickSound);
        pointer->SetTrigger("Click");
    }
    if (progress >= 1) OnStopSpin();
}

void SpinWheelBehaviour::OnStopSpin() {
    // The last frame may fall after the end of the curve, so the exact angle is set here.
    wheel->rotation = spinTargetAngle;
    // Cleared before the report, since the dialog pays out the prize on quitting for as long as
    // this is true.
    spinning = false;
    if (SpinWheelDialog* dialog = SpinWheelDialog::Instance()) dialog->OnSpinComplete(TargetItem());
}

}  // namespace henvale
