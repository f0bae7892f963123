/*
 * Takes a star rating and leads to one of two follow-up pages. A star press saves the rating at
 * once, and submitting only picks the page from the saved value. The saved prompt count, time and
 * answers outlast the dialog; MenuDialog uses the rating and answers for its rate button.
 */
#include "ui/dialogs/RateAppDialog.h"

#include "core/controller/Game.h"
#include "core/records/Saturate.h"
#include "platform/controls/Button.h"
#include "platform/device/BuildSettings.h"
#include "platform/device/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"
#include "ui/dialogs/ContactDialog.h"
#include "ui/effects/EffectController.h"
#include "ui/widgets/PageLink.h"
#include "ui/widgets/StarViewBehaviour.h"

namespace henvale {

void RateAppDialog::OnOpened() {
    DialogView::OnOpened();
    GameState& state = Game::State();
    state.userAppRatingLastPopupTime = DateTime::Now();
    ShowContent(mainContent);
    const bool ratedHigh = state.userAppRating >= LOWEST_HIGH_RATING;
    starView->SetLevel(ratedHigh ? STAR_COUNT : 0);
    // A saved high rating can be submitted straight away; otherwise a star has to be pressed
    // first.
    submitButton->interactable = ratedHigh;
    EffectController::Instance()->SetTouchTrailsEnabled(false);

    // Tested before the count goes up, so the first prompt, at count 0, has no "never" button and
    // the second, at count 1, does. Openings from the menu never offer it.
    neverButton->SetActive(!openedFromMenu && state.userAppRatingPopupCount > 0);
    if (!openedFromMenu) state.userAppRatingPopupCount = SaturatingAdd(state.userAppRatingPopupCount, 1);
}

void RateAppDialog::OnClosed() {
    EffectController::Instance()->SetTouchTrailsEnabled(true);
    // Lowered on closing, or the next automatic prompt would pass for one from the menu.
    openedFromMenu = false;
    DialogView::OnClosed();
}

void RateAppDialog::ShowContent(const SceneObject* shown) {
    for (SceneObject* content : {mainContent, ratedLowContent, ratedHighContent}) content->SetActive(content == shown);
}

void RateAppDialog::OnStarRatingPressed(int pressedStar) {
    Game::State().userAppRating = pressedStar;
    PlaySound(starPressedSound);
    starView->SetLevel(pressedStar);
    submitButton->interactable = true;
}

void RateAppDialog::OnSubmitPressed() {
    // Ratings 1 to 3 lead to the low page, 4 and 5 to the high one.
    ShowContent(Game::State().userAppRating < LOWEST_HIGH_RATING ? ratedLowContent : ratedHighContent);
}

void RateAppDialog::OnGoToStorePagePressed() {
    GameState& state = Game::State();
    // Pressing the link is what counts as having rated, which also stops the glow in MenuDialog.
    state.userHasRatedApp = true;
    OpenStorePageURL();
    AnalyticsManager::LogPressedRateAppOnStoreLink(state.userAppRating);
    Hide();
}

void RateAppDialog::OpenStorePageURL() {
    PageLink::Open(BuildSettings::STORE_PAGE_URL);
    Log::Info("Opening URL: {}", BuildSettings::STORE_PAGE_URL);
}

void RateAppDialog::OnSendFeedbackPressed() {
    Hide();
    ContactDialog::Show();
}

void RateAppDialog::OnLaterPressed() {
    Game::State().userAppRatingPressedLater = true;
    Hide();
}

void RateAppDialog::OnNeverPressed() {
    Game::State().userAppRatingPressedNever = true;
    Hide();
}

}  // namespace henvale
