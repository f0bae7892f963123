/*
 * Sets up the main menu from the saved game at each opening and sends its buttons on to other
 * dialogs, web pages or rewards. OnOpened decides which buttons, reward tags and glows appear, and
 * OnClosed undoes the menu button state and the touch trail setting. While the menu is open,
 * Update keeps the prestige tag in step with the gain. The social handlers use saved flags to
 * grant each reward once, with a shared celebration.
 */
#include "ui/dialogs/MenuDialog.h"

#include "core/controller/Game.h"
#include "platform/device/BuildSettings.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "progression/missions/StartMissionDialog.h"
#include "progression/rewards/PrestigeInfoDialog.h"
#include "services/startup/SocialManager.h"
#include "ui/audio/AudioController.h"
#include "ui/developer/DeveloperMenu.h"
#include "ui/dialogs/ContactDialog.h"
#include "ui/dialogs/RateAppDialog.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/StatsDialog.h"
#include "ui/effects/EffectController.h"
#include "ui/hud/BottomMenu.h"
#include "ui/widgets/PageLink.h"

namespace henvale {

namespace {

/// With no more stars than this, "never" also takes the rate button out of the menu.
constexpr int HIGHEST_DISMISSIVE_RATING = 2;

EffectController& Effects() {
    return *EffectController::Instance();
}

void ShowTag(const Text& label, bool show) {
    label.Object().Parent()->SetActive(show);
}

// A reward that is collected, or cannot be offered offline, only loses its tag; the button itself
// stays usable. Glow and label text are set just for a reward on offer.
void OfferSocialReward(Image& button, Text& label, const MoneyValue& reward, bool collected) {
    const bool offered = !collected && Game::Controller().IsOnline();
    ShowTag(label, offered);
    if (!offered) return;
    Effects().StartMaskedGlow(&button);
    label.SetText(reward.ToString());
}

}  // namespace

void MenuDialog::OnOpened() {
    DialogView::OnOpened();
    BottomMenu::SetButtonPressed(BottomMenu::BottomMenuButtons::MENU, true);
    Effects().SetTouchTrailsEnabled(false);

    const GameState& state = Game::State();
    // The amounts are copied here so that the press handlers grant the same reward that the labels
    // show.
    twitterReward = Game::Economy().twitterReward;
    facebookReward = Game::Economy().facebookReward;
    OfferSocialReward(*twitterButton, *twitterRewardLabel, twitterReward, state.userHasCollectedTwitterReward);
    OfferSocialReward(*facebookButton, *facebookRewardLabel, facebookReward, state.userHasCollectedFacebookReward);
    SetUpPrestigeButton();
    SetUpRateButton();
    SetUpDeveloperButton();
}

void MenuDialog::OnClosed() {
    BottomMenu::SetButtonPressed(BottomMenu::BottomMenuButtons::MENU, false);
    Effects().SetTouchTrailsEnabled(true);
    DialogView::OnClosed();
}

void MenuDialog::SetUpPrestigeButton() {
    const bool reached = Game::State().reachedPrestige;
    prestigeButton->Object().SetActive(reached);
    // The exchange runs only once prestige has been reached. A request raised earlier therefore
    // stays pending instead of being used up while the button is hidden.
    if (reached && std::exchange(*SHOW_PRESTIGE_NOTIFICATION_ONCE, false)) prestigeNotification->SetActive(true);

    const bool available = Game::Controller().PrestigeAvailable();
    ShowTag(*prestigeRewardLabel, available);
    if (available) Effects().StartMaskedGlow(prestigeButton);
}

void MenuDialog::SetUpRateButton() {
    const GameState& state = Game::State();
    // A saved rating of 4 or 5 with "later" pressed and "never" not pressed makes the button glow,
    // provided that the player is online and has not yet rated.
    const bool meantToRate = state.userAppRating >= RateAppDialog::LOWEST_HIGH_RATING &&
                             state.userAppRatingPressedLater && !state.userAppRatingPressedNever;
    if (meantToRate && !state.userHasRatedApp && Game::Controller().IsOnline())
        Effects().StartMaskedGlow(rateAppButton);
    // Both conditions are needed: 2 stars and "never" hide the button, while 3 stars and "never"
    // leave it in place.
    if (state.userAppRating <= HIGHEST_DISMISSIVE_RATING && state.userAppRatingPressedNever) {
        rateAppButton->Object().SetActive(false);
    }
}

// The panel starts closed at each opening, even for a developer. For others the button is hidden
// too, until OnBecomeDeveloperPressed brings it back.
void MenuDialog::SetUpDeveloperButton() {
    devMenu->Object().SetActive(false);
    GameController& game = Game::Controller();
    if (game.IsDeveloper()) {
        game.userIsDeveloperCounter = 0;
    } else {
        devMenuButton->SetActive(false);
    }
}

void MenuDialog::Update() {
    const float gain = GameEconomy::GetPrestigeMoneyGainedAmount().RoundedAmount();
    // Stores the new gain and compares it with the old one, so the tag and text are touched only
    // on a change. From 0 to 12 the tag appears with its amount, a further 12 does nothing, and a
    // return to 0 hides it.
    if (std::exchange(lastPrestigeGainedAmt, gain) == gain) return;
    ShowTag(*prestigeRewardLabel, gain > 0);
    prestigeRewardLabel->SetText(MoneyValue(Currency::PRESTIGE, gain).ToString());
}

void MenuDialog::OnTwitterPressed() {
    if (const SocialManager* social = SocialManager::Instance()) social->ShareTwitterMessage();
    // Sharing runs on every press, but the reward only on the first. The flag is raised before the
    // reward is granted, so a repeated press ends here.
    if (std::exchange(Game::State().userHasCollectedTwitterReward, true)) return;
    CelebrateSocialReward(*twitterButton, *twitterRewardLabel, twitterReward);
    Game::Controller().OnCollectedTwitterButtonReward(twitterReward);
}

void MenuDialog::OnFacebookPressed() {
    PageLink::Open(BuildSettings::SOCIAL_PAGE_URL);
    if (std::exchange(Game::State().userHasCollectedFacebookReward, true)) return;
    CelebrateSocialReward(*facebookButton, *facebookRewardLabel, facebookReward);
    Game::Controller().OnCollectedFacebookButtonReward(facebookReward);
}

// Only the visible side of collecting; the caller has the controller handle the reward. The
// particles start from the label, so they are spawned before its tag is hidden.
void MenuDialog::CelebrateSocialReward(Image& button, Text& label, const MoneyValue& reward) const {
    Effects().EndMaskedGlow(&button);
    Effects().SpawnCurrencyParticles(reward, label.Object());
    ShowTag(label, false);
    PlaySound(collectedRewardSound);
}

// Nothing is reset here. The press counts as having noticed the button, so both its notification
// and its glow end.
void MenuDialog::OnPrestigeResetPressed() {
    prestigeNotification->SetActive(false);
    PrestigeInfoDialog::Show();
    Effects().EndMaskedGlow(prestigeButton);
}

void MenuDialog::OnSettingsPressed() {
    SettingsDialog::Show();
}

void MenuDialog::OnStatsPressed() {
    StatsDialog::Show();
}

void MenuDialog::OnContactPressed() {
    ContactDialog::Show();
}

void MenuDialog::OnRatePressed() {
    Effects().EndMaskedGlow(rateAppButton);
    // Must be set before Show, since the dialog's OnOpened reads it to decide whether this opening
    // counts as a prompt.
    RateAppDialog::openedFromMenu = true;
    RateAppDialog::Show();
}

void MenuDialog::OnDeveloperMenuPressed() {
    devMenu->Object().SetActive(true);
    devMenu->UpdateTargetFrameRateText();
}

void MenuDialog::OnBecomeDeveloperPressed() {
    GameController& game = Game::Controller();
    ++game.userIsDeveloperCounter;
    // Presses add up in the controller, which decides when they are enough; the button then
    // appears without reopening the menu.
    if (game.IsDeveloper()) devMenuButton->SetActive(true);
}

void MenuDialog::OnTestSpeedMissionPressed() {
    // Stacking the play screen over the menu would bury the menu for good, since the play screen never closes.
    Hide();
    StartMissionDialog::Show();
}

}  // namespace henvale
