/*
 * Checks the view manager with three small dialogs instead of the game's own. The fixture
 * registers templates for two of them; Show builds a dialog from its template and puts it on the
 * stack, and Hide or the back key takes the top one off. A closed dialog leaves the stack at once,
 * but its object goes with the next frame, so several tests run frames before they look again.
 * Audio, button cooldowns and the bars of the screen are checked through the same dialogs.
 */
#include <gmock/gmock.h>

#include "platform/audio/AudioMixer.h"
#include "templates/kit/Kit.h"
#include "ui/UiScene.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/Mix.h"
#include "ui/views/DialogView.h"
#include "ui/views/HudBar.h"

namespace henvale {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Modal final : public DialogView<Modal> {
public:
    // Counts how often the cooldown hook ran, so a second call for one cooldown would be noticed.
    int cooldownsEnded = 0;

private:
    void ActionAfterButtonCooldown() override { ++cooldownsEnded; }
};
class Tab final : public DialogView<Tab> {};
// Never registered, to show what happens to a class without a template.
class Unlisted final : public DialogView<Unlisted> {};

struct Views : testing::Test, UiScene {
    // Safe to fetch here because the UiScene base, which sets up the manager, is constructed
    // before the members.
    ViewManager& views = *ViewManager::Instance();

    Views() {
        views.Register<Modal>([](SceneObject& root) {
            auto& dialog = root.Add<Modal>();
            dialog.dampenGameSounds = true;
            dialog.tempBackgroundMusic = Music("wheel");
            kit::DialogFrame(root, {.onClose = Modal::Hide});
        });
        views.Register<Tab>([](SceneObject& root) {
            root.Add<Tab>();
            // The TAB form matters for the test of the bars, which stay usable over this dialog
            // but not over Modal.
            kit::DialogFrame(root, {.form = kit::DialogForm::TAB});
        });
    }

    // The press is merely noted by the input; the frame that follows lets the manager act on it.
    void Back() {
        engine.Inputs().PressBack();
        Frames();
    }
};

TEST_F(Views, DialogsStackAndHideClosesWhateverIsOnTop) {
    Tab::Show();
    // Unlisted has no open dialog, so this closes nothing and Tab stays. Tab::Hide further down
    // does close something, namely Modal on top of it: the class decides whether to close, the
    // stack decides what.
    Unlisted::Hide();
    Modal::Show();
    EXPECT_TRUE(Tab::IsOpen());
    EXPECT_FALSE(Tab::IsOnTop());
    EXPECT_TRUE(Modal::IsOnTop());

    Tab::Hide();
    EXPECT_FALSE(Modal::IsOpen());
    EXPECT_TRUE(Tab::IsOnTop());
    Frames();
    EXPECT_EQ(Modal::Instance(), nullptr);
}

TEST_F(Views, AClosedDialogIsNeitherClosedAgainNorReopenedWithinItsFrame) {
    Tab::Show();
    Modal::Show();
    const Handle<Modal> first = Modal::Instance();
    Modal::Hide();
    // The second call must not fall through to Tab, which is on top by now.
    Modal::Hide();
    EXPECT_TRUE(Tab::IsOnTop());

    // Shown again before the old object is gone, the class gets a new dialog. The old handle is
    // null after the frame while the new dialog stays on top.
    Modal::Show();
    Frames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Modal::IsOnTop());
}

TEST_F(Views, ADialogShownTwiceLeavesNoEntryBehind) {
    Modal::Show();
    Tab::Show();
    Modal::Show();
    Back();
    // One press leaves one entry, so the three calls to Show made two entries and not three.
    EXPECT_EQ(views.CurrentViewCount(), 1);
    Back();
    EXPECT_EQ(views.CurrentViewCount(), 0);
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST_F(Views, AClassWithoutATemplateOpensNothing) {
    Unlisted::Show();
    EXPECT_EQ(views.CurrentViewCount(), 0);
    EXPECT_THAT(log.Errors(), ElementsAre("ViewManager does not find prefab for: Unlisted",
                                          HasSubstr("ViewManager.OpenView ERROR.")));
}

TEST_F(Views, TheBackKeyCanBeRefusedByTheDialogOrByTheManager) {
    Modal::Show();
    for (bool* refusal : {&Modal::Instance()->disableBackButton, &views.disableBackButton}) {
        // The flag is reset at the end of each pass, so one refusal is tested at a time and the
        // last press below meets none.
        const ScopedFlag refused(*refusal);
        Back();
        EXPECT_TRUE(Modal::IsOpen());
    }
    Back();
    EXPECT_FALSE(Modal::IsOpen());
}

TEST_F(Views, AButtonCooldownIsNotExtended) {
    Modal::Show();
    Modal& dialog = *Modal::Instance();
    dialog.StartButtonCooldown();
    Wait(0.4);
    // Asked for 0.4 seconds into the first cooldown. At 0.55 seconds the buttons are free again;
    // had the second call restarted it, they would still be blocked. The hook also runs once, not
    // twice.
    dialog.StartButtonCooldown();
    EXPECT_TRUE(dialog.IsOnCooldown("Collect"));
    Wait(0.15);
    EXPECT_FALSE(dialog.IsOnCooldown("Collect"));
    Wait(1);
    EXPECT_EQ(dialog.cooldownsEnded, 1);
    EXPECT_THAT(log.Warnings(), ElementsAre("Tried to touch Collect button while on cooldown."));
}

TEST_F(Views, ADialogsMusicAndDampeningEndWithIt) {
    const AudioController& audio = *AudioController::Instance();
    Modal::Show();
    EXPECT_EQ(AudioMixer::Current().Snapshot(), Mix::slowdownSnapshot);
    EXPECT_TRUE(audio.secondaryMusicSource->IsPlaying());

    Wait(0.3);
    Tap(Scene::Find("CloseButton")->ScreenPosition());
    EXPECT_EQ(AudioMixer::Current().Snapshot(), Mix::defaultSnapshot);
    EXPECT_FALSE(audio.secondaryMusicSource->IsPlaying());
    EXPECT_GT(audio.musicSource->volume, 0);
}

TEST_F(Views, TheBarsAreUsableOverATabsDialogAndUnderAnyOther) {
    int presses = 0;
    const SceneObject& bar = Build([&presses](SceneObject& root) {
        root.Place({0, 50}, {}, Anchor::BOTTOM).Add<HudBar>();
        kit::Button(root, {.onClick = [&presses] { ++presses; }});
    });
    const auto takesAPress = [&] {
        Tap(bar.ScreenPosition());
        // Resets the count while reading it, so each call judges its own tap. Exactly one press
        // must arrive.
        return std::exchange(presses, 0) == 1;
    };
    Tab::Show();
    EXPECT_TRUE(takesAPress());
    Modal::Show();
    EXPECT_FALSE(takesAPress());
    Modal::Hide();
    // Modal's object lasts until the next frame and could still take the tap.
    Frames();
    EXPECT_TRUE(takesAPress());
}

}  // namespace

}  // namespace henvale
