/*
 * Checks that the play screen stays at the bottom of the stack of views, whatever is opened,
 * closed or destroyed above it, and that its music follows the player's switch. Dialogs are opened
 * through their static Show and closed with the back key, after which the stack, the log and the
 * hidden flag are compared.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "farm/play/PlayView.h"
#include "platform/audio/AudioSource.h"
#include "support/Farm.h"
#include "ui/audio/AudioController.h"
#include "ui/dialogs/ExitGameDialog.h"
#include "ui/dialogs/SettingsDialog.h"

namespace henvale {

namespace {

using testing::ElementsAre;

TEST(PlayScreenViews, TheBackKeyAsksToExitAndNothingClosesThePlayScreen) {
    Driver game{Farm().WithHen(0)};
    game.Back();
    EXPECT_THAT(game.Views(), ElementsAre("PlayView", "ExitGameDialog"));
    // The second press closes the question and does not answer it.
    game.Back();
    EXPECT_TRUE(PlayView::IsOnTop());

    PlayView::Hide();
    EXPECT_TRUE(PlayView::IsOnTop());
    EXPECT_THAT(game.Errors(), ElementsAre("ViewManager.CloseView: Tried to close PlayView. Not allowing this."));
}

TEST(PlayScreenViews, ThePlayScreenComesBackAfterARecoveryHidIt) {
    Driver game{Farm().WithHen(0)};
    SettingsDialog::Show();
    ExitGameDialog::Show();
    // Destroyed without being closed, the dialog leaves a null entry in the stack. That entry has
    // to be cleared, or the back key would act on it instead of the new dialog.
    ExitGameDialog::Instance()->Object().DestroyImmediate();
    ExitGameDialog::Show();
    game.Back();
    EXPECT_TRUE(game.Logged("Cleared 1 null Views"));
    EXPECT_TRUE(SettingsDialog::IsOnTop());
    // Settings still cover the play screen, so it may not reappear yet.
    EXPECT_TRUE(*PlayView::playViewHidden);

    game.Back();
    EXPECT_TRUE(PlayView::IsOnTop());
    EXPECT_FALSE(*PlayView::playViewHidden);
    EXPECT_TRUE(game.CanTouch("Nest0"));
}

TEST(PlayScreenViews, TheFirstTutorialHasNoMusicAndNoWayOut) {
    // Without a prepared farm the game begins in the first tutorial.
    Driver game;
    EXPECT_FALSE(AudioController::Instance()->musicSource->IsPlaying());
    game.Back();
    EXPECT_THAT(game.Views(), ElementsAre("PlayView"));
}

TEST(PlayScreenViews, TheSoundSwitchesOutlastARestart) {
    Driver game{Farm().WithHen(0)};
    EXPECT_TRUE(AudioController::Instance()->musicSource->IsPlaying());
    AudioController::Instance()->SetMusicOn(false);
    game.Restart();
    EXPECT_FALSE(AudioController::Instance()->musicSource->IsPlaying());
    // Music was switched off alone, so the sounds must come back on.
    EXPECT_TRUE(AudioController::Instance()->IsSoundsOn());
}

}  // namespace

}  // namespace henvale
