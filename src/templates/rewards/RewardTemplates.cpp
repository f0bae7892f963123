/*
 * Builds the dialog that reveals and hands over a reward, and the one that reports offline
 * earnings. Both stack a showcase, a small gap and a panel of buttons in one column, so the order
 * of the calls is the order on screen. The helpers create the parts and store references in the
 * dialog component, which is added before anything is bound to it. The reward dialog gets the
 * parts for all of its stages at once: wrapped and revealed reward, verdict stamps and three
 * button panels.
 */
#include "templates/rewards/RewardTemplates.h"

#include "core/data/AudioLibrary.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "progression/rewards/OfflineEarningsDialog.h"
#include "templates/kit/Kit.h"
#include "ui/hud/CountingMoneyValueLabel.h"
#include "ui/hud/NotificationsMarkerBehaviour.h"

namespace henvale {

namespace {

// Also the size of the invisible tap area in AddLoneButtonPanel, so the area keeps matching the
// showcase when this changes.
constexpr Vec2 SHOWCASE_SIZE{kit::Space::CONTENT_WIDTH, 410};
/// The amount hangs over the showcase's lower edge, into this gap.
constexpr float AMOUNT_OVERHANG = 12;
// Sets the height of the row in AddChoice as well as that of the buttons.
constexpr float BUTTON_HEIGHT = 124;
// Beside the video button and a gap of 16 this makes a row 592 units wide (244 + 16 + 332).
constexpr Vec2 NARROW_BUTTON{244, BUTTON_HEIGHT};
constexpr Vec2 VIDEO_BUTTON{332, BUTTON_HEIGHT};
constexpr Vec2 LONE_BUTTON{400, BUTTON_HEIGHT};

/// A line of advice over a row of buttons.
SceneObject& AddButtonPanel(SceneObject& body, const char* name, const std::string& advice) {
    // The advice goes in first so that it stands above the buttons, which the caller adds to the
    // returned column.
    SceneObject& panel = kit::Column(body, {.name = name, .spacing = kit::Space::WIDE_GAP});
    kit::Label(panel, {.name = "Advice", .text = advice, .style = kit::Type::NOTE.Sized(27)});
    return panel;
}

/// "Collect" beside the video that multiplies the reward. Returns the latter.
kit::ButtonParts AddChoice(SceneObject& panel, kit::Action collect, kit::Action watch) {
    // Returns the parts of the video button because its label is still blank: the caller sets the
    // multiplier or keeps the label for later.
    SceneObject& row = kit::Row(panel, {.spacing = 16, .size = {0, BUTTON_HEIGHT}});
    kit::Button(row, {.name = "CollectButton",
                      .label = "Collect",
                      .fontSize = 44,
                      .size = NARROW_BUTTON,
                      .onClick = std::move(collect)});
    return kit::VideoButton(
        row, {.name = "WatchAdButton", .fontSize = 58, .size = VIDEO_BUTTON, .onClick = std::move(watch)});
}

/// One throbbing button. The showcase above it takes the tap as well.
SceneObject& AddLoneButtonPanel(SceneObject& body, const char* name, const std::string& advice,
                                kit::ButtonOptions options) {
    // The caller's options supply name, label, tone and action; their size and font size are
    // overwritten below.
    SceneObject& panel = AddButtonPanel(body, name, advice);
    // Kept out of the column's layout, or it would push the button away by the height of a
    // showcase. It belongs to the panel, so it goes when the panel is hidden. The offset of 240 is
    // fixed: adjust it if the advice, the gaps or the button change height, or the area will no
    // longer cover the showcase.
    SceneObject& tapArea = kit::Unmanaged(panel.AddChild("TapArea").Pin(Anchor::BOTTOM, {0, 240}, SHOWCASE_SIZE));
    // The action is copied, not moved, because the button below needs it too.
    kit::Pressable(tapArea, options.onClick);
    options.size = LONE_BUTTON;
    options.fontSize = 48;
    kit::Throb(kit::Button(panel, options).object, 0.04f);
    return panel;
}

/// Pops in over the showcase's corner, with a sound of its own.
SceneObject& AddStamp(SceneObject& showcase, const char* name, const char* text, kit::Tone tone, const char* sound,
                      ParticleSettings particles) {
    // The stamp is finished while still active and switched off last. Badge, burst, pop and sound
    // all hang on this one object, so activating it is enough to present the verdict.
    SceneObject& stamp = showcase.AddChild(name).Place({164, -44}, {260, 60}, Anchor::TOP_LEFT);
    kit::Badge(stamp, {.name = "Stamp", .text = text, .tone = tone, .tilt = 6, .size = {260, 60}});
    kit::Emitter(stamp, "Burst", std::move(particles));
    kit::PopIn(stamp, 0.1f);
    stamp.Add<NotificationsMarkerBehaviour>().appearSound = Sound(sound);
    stamp.SetActive(false);
    return stamp;
}

/// Whether a mission's goal was met, and the score against it.
void AddVerdict(CollectRewardDialog& dialog, SceneObject& showcase) {
    // Both stamps occupy the same spot, so only one of them may be shown at a time.
    dialog.goalMetStamp =
        AddStamp(showcase, "GoalMet", "Goal met!", kit::Tone::GREEN, "win", kit::Particles::Stars(14));
    dialog.goalMissedStamp =
        AddStamp(showcase, "GoalMissed", "Goal missed", kit::Tone::ORANGE, "lose", kit::Particles::Feathers(10));
    // Mirrors the stamps from the right-hand corner and, like them, stays hidden until there is a
    // verdict to show.
    const kit::TagParts score = kit::Chip(
        showcase, {.name = "VerdictScore", .size = {260, 44}, .at = {-158, -44}, .anchor = Anchor::TOP_RIGHT});
    score.label.fontSize = kit::Type::BODY.size;
    dialog.verdictScorePanel = score.object;
    dialog.verdictScoreText = score.label;
    score.object.SetActive(false);
}

// The pop runs on the panel and the wiggle on the picture inside it, so the two animations do not
// drive the same object. The same split is used for the heap of the revealed reward.
void AddWrappedReward(CollectRewardDialog& dialog, SceneObject& showcase) {
    SceneObject& panel = showcase.AddChild("IconPanel").Place({0, 14});
    kit::PopIn(panel, 0.08f);
    dialog.rewardIconPanel = panel;
    dialog.rewardIcon = kit::Picture(panel, {.name = "RewardIcon", .art = "products/gift_closed", .size = {250, 250}});
    kit::Wiggle(dialog.rewardIcon->Object(), 1.5f);
}

void AddRevealedReward(CollectRewardDialog& dialog, SceneObject& showcase) {
    SceneObject& panel = showcase.AddChild("InfoPanel").Stretch();
    dialog.rewardInfoPanel = panel;
    kit::Emitter(panel, "Ring", kit::Particles::Ring(620));
    // The stars and confetti join the dialog's `cheers`, while the ring is left out and depends on
    // the panel alone.
    dialog.cheers.emplace_back(kit::Emitter(panel, "Stars", kit::Particles::Stars(16)).Object());

    SceneObject& heap = panel.AddChild("Heap").Place({0, 22});
    kit::PopIn(heap);
    // Created without art; the sprites listed next are the candidates, in the order coins, cash,
    // prestige coins.
    dialog.rewardHeap = kit::Picture(heap, {.size = {380, 380}});
    dialog.heapSprites = {Sprite("products/coins_large"), Sprite("products/cash_pile"),
                          Sprite("products/prestige_pile")};
    kit::Bob(dialog.rewardHeap->Object(), 6);

    // The amount and the description below share one position on the lower edge, so a reward can
    // show one or the other but not both.
    const kit::TagParts amount = kit::AmountPill(panel, {.text = "0", .at = {0, 14}, .anchor = Anchor::BOTTOM});
    kit::Bounce(amount.label.Object(), 1.08f);
    // The counter sits on the pill but writes into the label, hence the explicit link on the next
    // line.
    dialog.rewardAmountLabel = amount.object.Add<CountingMoneyValueLabel>();
    dialog.rewardAmountLabel->textComponent = amount.label;

    const kit::TagParts description =
        kit::AmountPill(panel, {.name = "Description", .size = {560, 88}, .at = {0, 14}, .anchor = Anchor::BOTTOM});
    description.label.fontSize = 44;
    // The margins leave the text 504 by 74 units of the 560 by 88 pill.
    description.label.Object().Stretch({28, 6, 28, 8});
    dialog.descriptionPanel = description.object;
    dialog.descriptionText = description.label;
    dialog.cheers.emplace_back(kit::Emitter(panel, "Confetti", kit::Particles::Confetti(), {}, Anchor::TOP).Object());
}

}  // namespace

void BuildCollectRewardDialog(SceneObject& root) {
    auto& dialog = root.Add<CollectRewardDialog>();
    dialog.dampenGameSounds = true;
    dialog.revealSound = Sound("reward");
    dialog.collectMusic = Music("rewardCollected");
    const kit::DialogParts frame = kit::DialogFrame(root, {.tone = kit::Tone::RED, .rays = true});
    dialog.title = frame.title;
    // The "Rays" child is there because the frame was asked for rays; drop that option and this
    // lookup has nothing to find.
    dialog.cheers.emplace_back(frame.backdrop.Object().FindChild("Rays"));

    const kit::ShowcaseParts showcase = kit::Showcase(frame.body, {.size = SHOWCASE_SIZE});
    // The showcase's built-in picture is not needed, as the wrapped and the revealed reward each
    // bring their own.
    showcase.picture.Object().SetActive(false);
    AddWrappedReward(dialog, showcase.object);
    AddRevealedReward(dialog, showcase.object);
    AddVerdict(dialog, showcase.object);
    kit::Box(frame.body, "Gap", {0, AMOUNT_OVERHANG});

    // One action serves the lone "Collect" button, the tap area above it and the "Collect" beside
    // the video, so every way of collecting ends in the same handler.
    const kit::Action collect = Bind(dialog, &CollectRewardDialog::OnCollectPressed);
    // This panel and the two after it are alternatives in the same column. None is switched off
    // here, so the choice between them is left to the dialog.
    dialog.revealRewardPanel =
        AddLoneButtonPanel(frame.body, "RevealPanel", "Whatever could it be?",
                           {.name = "RevealButton",
                            .label = "Open!",
                            .tone = kit::Tone::ORANGE,
                            .onClick = Bind(dialog, &CollectRewardDialog::OnRevealRewardValuePressed)});
    dialog.tapToCollectPanel = AddLoneButtonPanel(frame.body, "TapToCollectPanel", "It's all yours, partner!",
                                                  {.name = "CollectButton", .label = "Collect", .onClick = collect});
    SceneObject& choice = AddButtonPanel(frame.body, "DoublePanel", "Take it now, or make it even better!");
    dialog.canDoubleCollectPanel = choice;
    // The multiplier is not fixed for this dialog, so its label is kept instead of being given a
    // text.
    dialog.canDoubleCollectMultiplierText =
        AddChoice(choice, collect, Bind(dialog, &CollectRewardDialog::OnWatchAdPressed)).label;
}

// Has a single stage, so it needs neither hidden panels nor a reveal, and its showcase keeps its
// own picture.
void BuildOfflineEarningsDialog(SceneObject& root) {
    auto& dialog = root.Add<OfflineEarningsDialog>();
    SceneObject& body = kit::DialogFrame(root, {.title = "Welcome back!", .rays = true}).body;

    const kit::ShowcaseParts showcase = kit::Showcase(
        body, {.art = "scenes/offline", .tone = kit::Tone::BLUE, .size = SHOWCASE_SIZE, .artSize = {420, 300}});
    // Only the label is kept: the clock and the chip never change, the time away does.
    dialog.timeSinceLastPlayText = kit::Chip(showcase.object, {.name = "TimeAway",
                                                               .icon = "icons/clock",
                                                               .size = {230, 44},
                                                               .at = {135, -42},
                                                               .anchor = Anchor::TOP_LEFT})
                                       .label;
    dialog.softEarnedText = kit::AmountPill(showcase.object, {.at = {0, 14}, .anchor = Anchor::BOTTOM}).label;
    kit::Box(body, "Gap", {0, AMOUNT_OVERHANG});

    const kit::ButtonParts video = AddChoice(
        AddButtonPanel(body, "Choice", "Your hens kept laying while you were away."),
        Bind(dialog, &OfflineEarningsDialog::OnCollectPressed), Bind(dialog, &OfflineEarningsDialog::OnWatchAdPressed));
    // Here the multiplier is always two, so the text is set once and the dialog keeps the button's
    // face instead of its label.
    video.label.SetText("2X");
    dialog.doubleButton = video.face;
}

}  // namespace henvale
