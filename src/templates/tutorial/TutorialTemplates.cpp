/*
 * Builds the tutorial's step overlay, and the quest manager that holds it as a template. The
 * overlay catches touches across the screen, leaves a hole between four invisible blockers, and
 * shows a speech panel and a pointing hand. Its children are added in stacking order: tap area,
 * blockers, panel, hand. The overlay behaviour receives a reference to each part, while the
 * manager's object carries the spotlight one sorting order below.
 */
#include "templates/tutorial/TutorialTemplates.h"

#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/input/EventTrigger.h"
#include "platform/scene/CanvasGroup.h"
#include "progression/tutorial/BlockTapsLayer.h"
#include "progression/tutorial/QuestManager.h"
#include "progression/tutorial/TutorialPointerBehaviour.h"
#include "progression/tutorial/TutorialSpeechPanel.h"
#include "progression/tutorial/TutorialSpotlight.h"
#include "progression/tutorial/TutorialStepOverlay.h"
#include "progression/tutorial/TutorialTable.h"
#include "templates/kit/Kit.h"
#include "ui/effects/TextWriteInEffect.h"
#include "ui/widgets/ScreenSpaceMovement.h"

namespace henvale {

using namespace kit;

namespace {

constexpr Vec2 BOX_SIZE{688, 252};
constexpr Vec2 FARMER_SIZE{289, 323};
/// How much of the farmer is tucked behind the box, and how far he stands from its middle.
constexpr float FARMER_TUCK = 26;
constexpr float FARMER_OFFSET = 196;
/// The name badge and the tail stand out above the box.
constexpr float BOX_OVERHANG = 32;
// Leaves (688 - 596) / 2 = 46 units free on either side of the text.
constexpr float TEXT_WIDTH = 596;
// The dots are made in advance, so a step has no dot for a page beyond the tenth.
constexpr int MOST_PAGES = 10;

/// Above the hens that dialogs show on the same layer.
constexpr int SPOTLIGHT_ORDER = 100;
/// The tap area reaches as far beyond the target as the spotlight does.
constexpr float HOLE_MARGIN = 14;
// A blocker must outreach the screen from wherever the hole lies: along the hole's edge it covers
// only half its size, 2000 units, to either side of the middle.
constexpr Vec2 BLOCKER_SIZE{4000, 4000};

void AddTapArea(SceneObject& root, TutorialStepOverlay& overlay) {
    // Nothing below may be touched, not even while the tap area is still hidden.
    root.Add<TouchArea>();
    SceneObject& area = root.AddChild("TapArea").Stretch();
    area.Add<TouchArea>();
    auto& trigger = area.Add<EventTrigger>();
    trigger.onClick = Bind(overlay, &TutorialStepOverlay::OnProceedPressed);
    trigger.onEnter = Bind(overlay, &TutorialStepOverlay::PointerEnterEvent);
    trigger.onExit = Bind(overlay, &TutorialStepOverlay::PointerExitEvent);
    trigger.onDown = Bind(overlay, &TutorialStepOverlay::PointerDownEvent);
    trigger.onUp = Bind(overlay, &TutorialStepOverlay::PointerUpEvent);
    overlay.tapArea = area;
}

BlockTapsLayer& AddBlocker(SceneObject& root) {
    SceneObject& hole = root.AddChild("BlockTapsLayer");
    for (const Vec2 side : {Anchor::LEFT, Anchor::RIGHT, Anchor::TOP, Anchor::BOTTOM}) {
        // Anchors run from 0 to 1, so this is a unit step away from the hole: LEFT, (0, 0.5),
        // gives (-1, 0) and hence an offset of 14 units to the left.
        const Vec2 outwards = (side - Anchor::CENTRE) * 2;
        SceneObject& blocker = hole.AddChild("Blocker").Place(outwards * HOLE_MARGIN, BLOCKER_SIZE, side);
        // The pivot is the edge facing the hole. For LEFT it is (1, 0.5), so the blocker's right
        // edge sits at the margin and the rest reaches outwards. A 100 by 60 hole thus leaves 128
        // by 88 units open.
        blocker.pivot = Vec2::All(1) - side;
        blocker.Add<Image>(Sprite{}, Color{}.WithAlpha(0)).touchable = true;
    }
    return hole.Add<BlockTapsLayer>();
}

/// The hand comes down, stays on the glass for `pressSeconds` and lifts again.
Clip Press(float pressSeconds) {
    constexpr float DOWN = 0.3f;
    const float up = DOWN + pressSeconds;
    const float end = up + 0.35f;
    // For a tap of 0.14 seconds the hand touches at 0.3, starts to lift at 0.44 and is back at
    // 0.79. It ends at the offset where it began, so the loop has no jump.
    const auto travel = [&](float away) { return Keys{{0, away}, {DOWN, 0, Ease::IN}, {up, 0}, {end, away}}; };
    // The ripple jumps to full alpha at the moment of touch, through STEP, and fades while it
    // widens; before that it stays invisible.
    return Clip()
        .Loop()
        .X("Hand", travel(20))
        .Y("Hand", travel(-22))
        .Sprites("Hand", {{0, "cast/hand"}, {DOWN, "cast/hand_pressed"}, {up, "cast/hand"}})
        .Scale("Ripple", {{DOWN, 0.2f}, {end, 1, Ease::OUT}})
        .Alpha("Ripple", {{0, 0}, {DOWN, 1, Ease::STEP}, {end, 0, Ease::IN}});
}

SharedAnimationGraph HandGraph() {
    using Pointer = TutorialPointerBehaviour;
    // Hold and show can be entered from whichever state is running, by the value of one parameter;
    // no transition leads to tap, the first state. Despite its name, show makes the hand and the
    // ripple transparent.
    static const auto graph = AnimationGraphBuilder()
                                  .State("tap", Press(0.14f))
                                  .State("hold", Press(1.8f))
                                  .State("show", Clip().Alpha("Hand", 0).Alpha("Ripple", 0))
                                  .FromAny("hold")
                                  .IfEquals(Pointer::GESTURE, Pointer::HOLD)
                                  .FromAny("show")
                                  .IfEquals(Pointer::GESTURE, Pointer::SHOW)
                                  .Build();
    return graph;
}

// The outer object carries the movement across the screen and the inner Fingertip the press
// animation, so the two do not disturb each other. The animator must sit above Hand and Ripple,
// which its clips find by name.
TutorialPointerBehaviour& AddHand(SceneObject& root) {
    SceneObject& point = root.AddChild("HandPointer");
    point.Add<CanvasGroup>();
    point.Add<ScreenSpaceMovement>();
    // A little off the centre, to leave faces and prices in sight.
    SceneObject& fingertip = point.AddChild("Fingertip").Place(TutorialPointerBehaviour::FINGERTIP_AT);
    Picture(fingertip, {.name = "Ripple", .art = "particles/ring"});
    Image& hand = Picture(fingertip, {.name = "Hand", .art = "cast/hand", .at = TutorialPointerBehaviour::HAND_AT});

    auto& pointer = point.Add<TutorialPointerBehaviour>();
    pointer.animator = fingertip.Add<Animator>(HandGraph(), Animator::Posing::COSMETIC);
    pointer.hand = hand.Object();
    return pointer;
}

/// The farmer hops into his new pose and chatters while his words appear; then he just breathes.
SharedAnimationGraph SpeakingGraph() {
    // Taking the length from the text effect ends the farmer's swaying together with the words. At
    // 2 seconds, for example, the tilt keys would fall at 0.5, 1, 1.5 and 2.
    constexpr float TALK = TextWriteInEffect::effectDuration;
    static const auto graph =
        AnimationGraphBuilder()
            .State("speak",
                   Clip()
                       .ScaleY("Farmer", {{0, 0.8f}, {0.25f, 1, Ease::OUT_BACK}})
                       .Rotation("Farmer", {{0, 0}, {TALK / 4, 2}, {TALK / 2, -2}, {TALK * 3 / 4, 1}, {TALK, 0}})
                       .Scale("SpeechBox", {{0, 0.94f}, {0.22f, 1, Ease::OUT_BACK}}))
            .State("breathe",
                   Clip().Loop().ScaleY("Farmer", Keys::Swing(1, 1.025f, 2)).Rotation("Farmer", Keys::Swing(0, 1, 2)))
            .From("speak", "breathe")
            .AtEnd()
            .Build();
    return graph;
}

void AddSpeechBox(SceneObject& root, TutorialStepOverlay& overlay, TutorialSpeechPanel& panel) {
    SceneObject& box = root.AddChild("SpeechBox").Place({0, BOX_SIZE.y / 2}, BOX_SIZE, Anchor::BOTTOM);

    // The farmer stands behind the box, and the tail lies over its outline.
    SceneObject& stand =
        box.AddChild("FarmerStand").Pin(Anchor::BOTTOM, {-FARMER_OFFSET, BOX_SIZE.y - FARMER_TUCK}, FARMER_SIZE);
    Image& farmer = Picture(stand, {.name = "Farmer", .art = "cast/farmer_wave"});
    // With the pivot at the feet, the hop and the breathing stretch him upwards while the feet
    // stay put.
    farmer.Object().Stretch().pivot = Anchor::BOTTOM;
    panel.farmerStand = stand;
    Backing(box.AddChild("Frame").Stretch(), "ui/speech_box");
    Picture(box, {.name = "Tail", .art = "ui/speech_tail", .at = {-10, 20}, .anchor = Anchor::TOP});

    const TagParts name = Badge(
        box,
        {.name = "CharacterName", .tone = Tone::ORANGE, .size = {196, 52}, .at = {-210, -2}, .anchor = Anchor::TOP});
    overlay.itemTitle = Label(box, {.name = "StepTitle",
                                    .style = Type::HEADING.Sized(38),
                                    .align = Anchor::LEFT,
                                    .size = {TEXT_WIDTH, 48},
                                    .at = {0, 62}});
    overlay.itemDescription = Label(box, {.name = "StepDescription",
                                          .style = Type::BODY.Sized(31),
                                          .align = Anchor::TOP_LEFT,
                                          .wrap = true,
                                          .size = {TEXT_WIDTH, 96},
                                          .at = {0, -14}});
    overlay.itemDescription->Object().Add<TextWriteInEffect>();
    overlay.characterAvatar = farmer;
    overlay.characterName = name.label;

    SceneObject& dots = Row(box, {.name = "Pages", .spacing = 8, .size = {0, 14}, .at = {0, -74}});
    for (int page = 0; page < MOST_PAGES; ++page) {
        panel.pageDots.emplace_back(Picture(
            dots, {.name = "Page", .art = "ui/circle", .color = ShadesOf(Tone::ORANGE).base, .size = Vec2::All(14)}));
    }
    SceneObject& hint = box.AddChild("ContinueHint").Place({284, -68});
    PopIn(hint);
    Label(hint, {.text = "Tap to go on",
                 .style = Type::SMALL.Sized(22),
                 .align = Anchor::RIGHT,
                 .size = {150, 28},
                 .at = {-101, -4}});
    Bob(Picture(hint, {.art = "ui/arrow_down", .color = ShadesOf(Tone::ORANGE).base, .size = Vec2::All(44)}).Object(),
        8, 0.8f);

    panel.continueHint = hint;
}

void AddPanel(SceneObject& root, TutorialStepOverlay& overlay) {
    SceneObject& half = root.AddChild("VerticalAlign").Stretch(Anchor::BOTTOM_LEFT, Anchor::RIGHT);
    // The box, 252, plus the farmer, 323, less the 26 tucked away: 549 units, exactly up to the
    // top of his picture.
    SceneObject& object = Box(half, "CharacterPanel", {BOX_SIZE.x, BOX_SIZE.y + FARMER_SIZE.y - FARMER_TUCK});
    auto& panel = object.Add<TutorialSpeechPanel>();
    panel.overlay = overlay;
    // The panel gets the same constants that its parts are placed with, so a change to one reaches
    // both.
    panel.shape = {.box = BOX_SIZE,
                   .farmer = FARMER_SIZE,
                   .farmerOffset = FARMER_OFFSET,
                   .farmerTuck = FARMER_TUCK,
                   .overhang = BOX_OVERHANG,
                   .margin = Space::GAP};
    AddSpeechBox(object, overlay, panel);
    // The animator goes on the panel because SpeechBox and Farmer, which its clips name, are both
    // below it.
    object.Add<Animator>(SpeakingGraph(), Animator::Posing::COSMETIC);

    overlay.verticalAlign = half;
    overlay.characterObject = object;
}

}  // namespace

void BuildTutorialStepOverlay(SceneObject& root) {
    root.Stretch().SetSortingLayer(Layers::OVERLAY_TOP);
    // One above the spotlight, whose dimming would otherwise cover the speech and the hand.
    root.SetSortingOrder(SPOTLIGHT_ORDER + 1);
    auto& overlay = root.Add<TutorialStepOverlay>();
    AddTapArea(root, overlay);
    overlay.blockTapsLayer = AddBlocker(root);
    AddPanel(root, overlay);
    overlay.handPointer = AddHand(root);
}

void AddQuestManager(SceneObject& screen) {
    SceneObject& object = screen.AddChild("QuestManager").Stretch();
    auto& quests = object.Add<QuestManager>();
    // The manager keeps a pointer, so the table must live at least as long as it does.
    quests.table = &TutorialTable::Get();
    quests.overlayTemplate = {"TutorialStepOverlay", BuildTutorialStepOverlay};

    object.SetSortingLayer(Layers::OVERLAY_TOP);
    object.SetSortingOrder(SPOTLIGHT_ORDER);
    auto& spotlight = object.Add<TutorialSpotlight>();
    spotlight.color = Palette::DIMMER;
    spotlight.rimColor = ShadesOf(Tone::GOLD).light;
}

}  // namespace henvale
