/*
 * Counts updates over windows of at least half a second and shows the rounded average, so the
 * label changes at most about twice a second.
 */
#include "ui/hud/FrameRateCounter.h"

#include <cmath>

#include "platform/graphics/Text.h"
#include "platform/scene/Time.h"

namespace henvale {

namespace {

constexpr double COUNT_SECONDS = 0.5;

}  // namespace

void FrameRateCounter::OnEnable() {
    _countStart = Time::SinceStartup();
    _frames = 0;
}

void FrameRateCounter::Update() {
    ++_frames;
    const double elapsed = Time::SinceStartup() - _countStart;
    if (elapsed < COUNT_SECONDS) return;
    label->SetText(std::to_string(std::lround(_frames / elapsed)) + " FPS");
    // Starts the next window: 31 frames in 0.51 seconds were just shown as 61 FPS.
    OnEnable();
}

}  // namespace henvale
