/*
 * Follows the player through the menu: social links, settings, leaving the game and rating it. The
 * simulated host records opened addresses instead of showing pages, and can be told to refuse
 * them. Restart is used where a choice or a sale has to survive in the save. The rating tests
 * cover both the dialog reached from the menu and the prompt shown by the game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/controller/Game.h"
#include "drive/Driver.h"
#include "platform/controls/Button.h"
#include "platform/device/BuildSettings.h"
#include "platform/scene/Application.h"
#include "support/Shopping.h"
#include "ui/audio/AudioController.h"
#include "ui/dialogs/RateAppDialog.h"
#include "ui/widgets/PageLink.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(Menu, EachSocialButtonPaysOnceEvenOffline) {
    Driver game{Farm(), {.online = false}};
    TapAndSettle(game, "MenuButton");
    EXPECT_FALSE(game.Find("ShareButton/Reward"));
    // Each button is tapped twice. All four taps open a page, but only the first on each button
    // pays, which makes 2.
    for (const char* button : {"ShareButton", "FollowButton", "ShareButton", "FollowButton"}) game.Tap(button);
    EXPECT_EQ(game.Money(Currency::HARD), 2);
    EXPECT_THAT(game.device.host.openedUrls, SizeIs(4));
}

TEST(Menu, ALinkThatCannotBeOpenedSaysSo) {
    Driver game{Farm()};
    game.device.host.opensUrls = false;
    TapAndSettle(game, "MenuButton");
    game.Tap("FollowButton");
    game.Wait(0.3s);
    EXPECT_TRUE(game.Sees(PageLink::CANNOT_OPEN));
    EXPECT_EQ(game.Money(Currency::HARD), 1) << "the reward does not hang on the page";
}

TEST(Menu, SettingsApplyAtOnceAndOutlastARestart) {
    Driver game{Farm()};
    TapAndSettle(game, "MenuButton");
    TapAndSettle(game, "SettingsButton");
    // The track is remembered before the tap, as which one plays first is not fixed here.
    const MusicTrackData* firstTrack = AudioController::Instance()->CurrentMusicTrack();
    game.Tap("NextTrackButton");
    EXPECT_NE(AudioController::Instance()->CurrentMusicTrack(), firstTrack);
    EXPECT_TRUE(game.Sees("Music: " + AudioController::Instance()->CurrentMusicTrack()->title));
    game.Tap("MusicSwitch");
    game.Tap("FrameRateSwitch");
    EXPECT_EQ(Application::TargetFrameRate(), 30);

    game.Restart();
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_FALSE(AudioController::Instance()->IsMusicOn());
    // The sound switch was never tapped, so this shows that turning music off did not carry over
    // to it.
    EXPECT_TRUE(AudioController::Instance()->IsSoundsOn());
}

TEST(Menu, TheExitDialogSellsThePileAndQuits) {
    Driver game{Farm().WithHens(9)};
    game.Wait(10s);
    // With no dialog open, the back key brings up the exit dialog.
    game.Back();
    game.Wait(0.5);
    // The balance is read before leaving, so the pile must have been sold when the dialog opened
    // and not on the way out.
    const float earned = game.Money();
    EXPECT_GT(earned, 0);
    TapAndSettle(game, "ExitButton");
    EXPECT_FALSE(game.IsRunning());
    game.Restart();
    // At least, not exactly, as the farm may earn more around the restart.
    EXPECT_GE(game.Money(), earned);
}

TEST(Rating, ManyStarsLeadToTheStoreAndFewToTheContactForm) {
    Driver game{Farm().With([](GameState& state) { state.userHasRatedApp = false; })};
    TapAndSettle(game, "MenuButton");
    TapAndSettle(game, "RateButton");
    // Nothing can be submitted until a star has been chosen.
    EXPECT_FALSE(game.Get<RateAppDialog>().submitButton->interactable);
    // Star3 leads to the store and Star2, further down, to the contact form, so the two lists pin
    // the border between them.
    for (const char* button : {"RateAppDialog/Star3", "SubmitButton", "StorePageButton"}) TapAndSettle(game, button);
    EXPECT_TRUE(game.State().userHasRatedApp);

    for (const char* button :
         {"RateButton", "RateAppDialog/Star2", "SubmitButton", "FeedbackButton", "ContactFormButton"}) {
        TapAndSettle(game, button);
    }
    EXPECT_THAT(game.device.host.openedUrls,
                ElementsAre(BuildSettings::STORE_PAGE_URL, BuildSettings::CONTACT_FORM_URL));
    EXPECT_THAT(game.Views(), ElementsAre("PlayView"));
    // Opening the dialog from the menu does not count as a prompt.
    EXPECT_EQ(game.State().userAppRatingPopupCount, 0);
}

TEST(Rating, NeverIsOfferedFromTheSecondPromptAndTakesTheButtonOutOfTheMenu) {
    Driver game{Farm()};
    // Show is called directly to stand for the game's own prompts. The first offers only to wait,
    // the second also offers never.
    RateAppDialog::Show();
    game.Wait(0.5);
    EXPECT_FALSE(game.Find("NeverButton"));
    TapAndSettle(game, "LaterButton");
    RateAppDialog::Show();
    game.Wait(0.5);
    TapAndSettle(game, "NeverButton");

    TapAndSettle(game, "MenuButton");
    EXPECT_FALSE(game.Find("RateButton"));
}

}  // namespace
}  // namespace henvale
