/*
 * Builds the boost panel and the two dialogs that offer a profit boost for watching a video. Both
 * dialogs get their frame from VideoOfferFrame and their button from WatchButton, and differ in
 * what they show between the two. The multipliers on the buttons and the panel are read from
 * GameEconomy. Animations find their targets by object name, so names and clips have to change
 * together.
 */
#include "templates/shop/ShopTemplates.h"

#include <fmt/format.h>

#include "core/controller/GameController.h"
#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "progression/boosts/AdBoostPanelBehaviour.h"
#include "progression/boosts/AdBoostStartDialog.h"
#include "progression/boosts/AdBoostTimeLeftLabel.h"
#include "progression/boosts/TimedGiftDialog.h"
#include "templates/kit/Kit.h"
#include "ui/audio/AudioController.h"

namespace henvale {

using namespace kit;

namespace {

constexpr Vec2 WATCH_BUTTON_SIZE{400, 120};

// Prints the shortest text that reads back as the same float, so 1.5 becomes "x1.5".
std::string Times(float multiplier) {
    return fmt::format("x{}", multiplier);
}

/// Closing is held back for as long as the back key is.
template <class Dialog>
SceneObject& VideoOfferFrame(Dialog& dialog, std::string title) {
    // Works with any dialog type that has an OnBackPressed method and an Object. The result is the
    // frame's body, to which the caller adds its content.
    return DialogFrame(
               dialog.Object(),
               {.title = std::move(title), .tone = Tone::PURPLE, .onClose = Bind(dialog, &Dialog::OnBackPressed)})
        .body;
}

// The handler is looked up on the concrete dialog type, so Dialog needs an OnWatchAdPressed. A
// multiplier of 1.5 gives the label "x1.5 profits". The button's object is returned, not the
// button component.
template <class Dialog>
SceneObject& WatchButton(SceneObject& body, Dialog& dialog, float multiplier) {
    return VideoButton(body, {.name = "WatchAdButton",
                              .label = Times(multiplier) + " profits",
                              .size = WATCH_BUTTON_SIZE,
                              .onClick = Bind(dialog, &Dialog::OnWatchAdPressed)})
        .object;
}

SceneObject& AddBoostEnabledPanel(SceneObject& showcase) {
    SceneObject& panel = showcase.AddChild("BoostEnabledPanel").Stretch();
    SceneObject& banner = panel.AddChild("Banner").Place({0, 76}, {}, Anchor::BOTTOM);
    Ribbon(banner, {.text = "Boost is on!", .tone = Tone::GREEN, .scale = 0.9f});
    // The time label's behaviour sits on the chip's text object itself, so the dialog is given the
    // panel alone and no label.
    Chip(banner, {.name = "TimeLeft", .icon = "icons/clock", .size = {260, 48}, .at = {0, -62}})
        .label.Object()
        .Add<AdBoostTimeLeftLabel>();
    // The confetti starts switched off, and the clip below turns it on.
    Emitter(panel, "Confetti", Particles::Confetti()).Object().SetActive(false);

    // The trigger grows the banner from nothing to full size in 0.35 seconds, with a slight
    // overshoot, and switches the confetti on. The clip is stretched to 4 seconds, well past the
    // end of the banner's movement. "Banner" and "Confetti" must match the names of the children
    // above.
    static const auto graph =
        TriggerGraph(AdBoostStartDialog::SHOW_EFFECT,
                     Clip().Scale("Banner", {{0, 0}, {0.35f, 1, Ease::OUT_BACK}}).Active("Confetti", 1).Lasting(4));
    panel.Add<Animator>(graph);
    return panel;
}

}  // namespace

void BuildAdBoostPanel(SceneObject& panel) {
    auto& behaviour = panel.Add<AdBoostPanelBehaviour>();
    // Everything visible hangs on the face, while the behaviour, the animator and the press
    // handler belong to the panel around it.
    SceneObject& face = panel.AddChild("Face").Stretch();
    Backing(face, TonedArt("button", Tone::PURPLE)).sliceScale = 0.75f;
    Picture(face, {.name = "Icon", .art = "icons/video", .size = {46, 46}, .at = {30, 5}, .anchor = Anchor::LEFT});
    // Both captions get the same place and size, so they lie on top of each other and only one may
    // be shown at a time.
    const auto caption = [&face](const char* name, std::string text, Color color) -> Text& {
        return Label(face, {.name = name,
                            .text = std::move(text),
                            .style = Type::TAB.Sized(28).Coloured(color),
                            .size = {100, 40},
                            .at = {24, 5}});
    };
    caption("Offer", Times(GameEconomy::adProfitBoostMultiplier) + " Boost", Palette::WHITE);
    behaviour.timerText = caption("Timer", "", Palette::GOLD);
    // Matches the state without a boost, in which the offer is shown and the timer is not.
    behaviour.timerText->Object().SetActive(false);

    // While the flag is off, the icon shakes for the first 0.55 seconds of each 3 second loop,
    // with swings of 12, -10 and 6 degrees that die away. While it is on, the timer replaces the
    // offer. "Icon", "Offer" and "Timer" are the names given to the face's children above.
    static const auto graph = FlagGraph(
        AdBoostPanelBehaviour::BOOST_ENABLED,
        {.off = Clip().Loop().Rotation("Icon", {{0, 0}, {0.1f, 12}, {0.25f, -10}, {0.4f, 6}, {0.55f, 0}}).Lasting(3),
         .on = Clip().Active("Offer", 0).Active("Timer", 1),
         .seconds = 0});
    behaviour.adButtonAnim = panel.Add<Animator>(graph);
    Pressable(panel, Bind(behaviour, &AdBoostPanelBehaviour::OnAdBoostButtonPressed), &face);
}

void BuildAdBoostStartDialog(SceneObject& root) {
    auto& dialog = root.Add<AdBoostStartDialog>();
    SceneObject& body = VideoOfferFrame(dialog, "Profit Boost");
    dialog.dampenGameSounds = true;
    dialog.boostEnabledMusic = Music("boostEnabled");

    // The panel is laid over the showcase's picture, so it takes no room of its own in the body.
    dialog.boostEnabledPanel =
        AddBoostEnabledPanel(Showcase(body, {.art = "scenes/boost", .artSize = {420, 300}}).object);
    // The number of hours follows the controller's constant, but "double" is plain text and holds
    // for a multiplier of 2.
    Paragraph(body, "Each video adds " + Emphasised(fmt::format("{} hours", GameController::adBoostHoursAddedOnUse)) +
                        " of double profits,\neven while you are away.");
    SceneObject& usesLeft = Box(body, "UsesLeft", {Space::CONTENT_WIDTH, 56});
    Backing(usesLeft, "ui/pill");
    // The text is 40 narrower than the pill, which leaves a margin at its ends.
    dialog.boostsLeftText =
        Label(usesLeft, {.style = {25, Palette::WHITE, false}, .size = {Space::CONTENT_WIDTH - 40, 0}});
    dialog.watchAdButton = WatchButton(body, dialog, GameEconomy::adProfitBoostMultiplier);
}

void BuildTimedGiftDialog(SceneObject& root) {
    auto& dialog = root.Add<TimedGiftDialog>();
    SceneObject& body = VideoOfferFrame(dialog, "A gift for you!");
    dialog.boostEnabledSound = FirstClipOf(Sound("boostEnabled"));

    SceneObject& showcase = Showcase(body, {.art = "products/gift_closed", .artSize = {280, 280}}).object;
    dialog.profitBoostTimeText =
        Chip(showcase,
             {.name = "Duration", .icon = "icons/clock", .size = {170, 60}, .at = {0, 14}, .anchor = Anchor::BOTTOM})
            .label;
    Paragraph(body, "Unwrap it, and for a while every egg sells for " + Emphasised("twice as much") + ". Get tapping!");
    // The gift has a multiplier of its own, separate from that of the ad boost. The wording "twice
    // as much" above is fixed text.
    dialog.watchAdButton = WatchButton(body, dialog, GameEconomy::timedGiftProfitBoostMultiplier);
}

}  // namespace henvale
