/*
 * Fills a bar over `timeoutDelay` seconds, then switches once to a failure text. It does not close
 * itself: the ad manager polls `TimedOut` and hides it.
 */
#include "services/ads/LoadDialog.h"

#include "platform/graphics/Text.h"
#include "platform/scene/Time.h"
#include "ui/hud/LoadBar.h"

namespace henvale {

void LoadDialog::OnOpened() {
    DialogView::OnOpened();
    loading = true;
    startTime = Time::Now();
    dialogText->SetText("Loading video.");
    progressBar->SetProgress(0);
}

void LoadDialog::Update() {
    if (!loading) return;
    // With a delay of 8, 4 seconds give 0.5, which the curve then shapes for the bar.
    const float progress = static_cast<float>(Time::Now() - startTime) / timeoutDelay;
    if (progress >= 1) return TimeOut();
    progressBar->SetProgress(smoothCurve.Evaluate(progress));
}

void LoadDialog::TimeOut() {
    loading = false;
    _timedOut = true;
    progressBar->Object().SetActive(false);
    dialogText->SetText("Network not reachable.\n Loading video failed.");
    disableBackButton = false;
}

}  // namespace henvale
