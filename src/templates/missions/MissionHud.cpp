/*
 * Dresses a mission's overlay with a backdrop, a time bar, a score panel, a start call and a hint.
 * The overlay component must already be on a scene object, which is stretched and used as the
 * root. The parts, colours and sounds that change or play during a mission are stored in its
 * fields. The alarm and the confetti are built inactive and wait there to be activated, whereas
 * the start call is left active.
 */
#include "templates/missions/MissionHud.h"

#include "core/data/AudioLibrary.h"
#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Screen.h"
#include "progression/missions/TempMissionOverlay.h"
#include "templates/kit/Kit.h"
#include "ui/hud/LoadBar.h"
#include "ui/hud/NotificationsMarkerBehaviour.h"

namespace henvale {

namespace {

using kit::Tone;

// From the top of the screen, where the room's controls have made way.
constexpr float CLOCK_Y = -136;
// The clock is centred at -136 and 56 tall, so it ends at -164. The score panel is 76 tall and
// starts at -214 + 38 = -176, which leaves 12 between them; changing either height means moving
// one of the two.
constexpr float SCORE_Y = -214;

void AddClock(TempMissionOverlay& overlay, SceneObject& hud) {
    const kit::ProgressBarParts bar = kit::ProgressBar(
        hud,
        {.name = "MissionTime", .tone = Tone::GOLD, .size = {540, 56}, .at = {24, CLOCK_Y}, .anchor = Anchor::TOP});
    overlay.missionTimerBar = MakeTimeBar(bar);
    overlay.missionTimerLabel = bar.label;
    bar.label.fontSize = kit::Type::BUTTON.size;

    // A red bar stretched over the fill and parented to it, so it follows the fill's size as time
    // runs. It copies the fill's slice scale to keep the same rounded ends.
    SceneObject& alarm = bar.fill.Object().AddChild("Alarm").Stretch();
    kit::Backing(alarm, "ui/bar_fill", kit::ShadesOf(Tone::RED).base).sliceScale = bar.fill.sliceScale;
    kit::Animate(alarm, Clip().Loop().Alpha(Clip::SELF, Keys::Swing(1, 0.4f, 0.5f)));
    alarm.SetActive(false);
    overlay.hurryEffect = alarm;
    overlay.tickSound = Sound("countdownTick");
}

void AddScore(TempMissionOverlay& overlay, SceneObject& hud) {
    SceneObject& panel = hud.AddChild("ScorePanel").Place({0, SCORE_Y}, {600, 76}, Anchor::TOP);
    kit::Backing(panel, "ui/badge_cream").sliceScale = 1.6f;
    overlay.scorePanel = panel;
    overlay.belowGoalColor = kit::ShadesOf(Tone::GREY).base;
    overlay.goalReachedColor = Color::Hex(0x6FD83A);
    overlay.scoreText =
        kit::Label(panel, {.name = "Score", .style = kit::Type::TITLE.Sized(46), .size = {556, 64}, .at = {0, 2}});
    overlay.scoreBounce = kit::Bounce(overlay.scoreText->Object(), 1.07f, 0.12f);

    overlay.goalReachedEffect = kit::Emitter(panel, "Confetti", kit::Particles::Confetti()).Object();
    // An emitter plays on each activation, so it must be inactive before the goal is reached, and
    // be switched off again before it can play anew.
    overlay.goalReachedEffect->SetActive(false);
    overlay.goalReachedSoundEffect = Sound("goalReached");
}

// Grows to full size in a quarter of a second with a slight overshoot, holds until 0.5 and shrinks
// to nothing by 0.65. The clip doesn't loop and no reference is kept, so the call simply ends at
// scale 0.
void AddStartCall(SceneObject& hud) {
    SceneObject& call =
        kit::Label(hud, {.name = "Go", .text = "GO!", .style = kit::Type::AMOUNT.Sized(170), .at = {0, 60}}).Object();
    call.SetSortingLayer(Layers::OVERLAY_TOP);
    kit::Animate(call, Clip().Scale(Clip::SELF, {{0, 0}, {0.25f, 1, Ease::OUT_BACK}, {0.5f, 1}, {0.65f, 0, Ease::IN}}));
}

}  // namespace

LoadBar& MakeTimeBar(const kit::ProgressBarParts& bar) {
    LoadBar& loadBar = kit::AddLoadBar(bar);
    // The icon is half as tall again as the bar and hangs over its left end. For a bar 56 tall it
    // measures 84 and is centred 21 outside the edge, so 63 of its width lies beyond the bar.
    const float iconSize = bar.object.sizeDelta.y * 1.5f;
    kit::Picture(bar.object, {.name = "Clock",
                              .art = "icons/clock",
                              .size = Vec2::All(iconSize),
                              .at = {-iconSize / 4, 2},
                              .anchor = Anchor::LEFT});
    return loadBar;
}

void AddMissionHud(TempMissionOverlay& overlay, const MissionHudOptions& options) {
    SceneObject& root = overlay.Object().Stretch();
    SceneObject& backdrop = kit::Picture(root, {.name = "MissionBackdrop", .art = options.backdrop}).Object();
    backdrop.SetSortingLayer(Layers::BACKGROUND);
    // Within the background layer, order 1 draws the backdrop over whatever has order 0, while the
    // layers above still cover it.
    backdrop.SetSortingOrder(1);

    SceneObject& hud = root.AddChild("MissionHud").Stretch();
    AddClock(overlay, hud);
    AddScore(overlay, hud);
    AddStartCall(hud);
    kit::Throb(kit::Label(hud, {.name = "Hint",
                                .text = options.hint,
                                .style = kit::Type::BUTTON,
                                .size = {660, 56},
                                .at = {0, 52},
                                .anchor = Anchor::BOTTOM})
                   .Object(),
               0.04f);

    overlay.scoreType = TextContentData(options.scoreType);
    overlay.startSound = Sound("countdownGo");
}

}  // namespace henvale
