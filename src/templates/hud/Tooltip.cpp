#include "templates/hud/Hud.h"

#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/controls/FitToText.h"
#include "platform/scene/CanvasGroup.h"
#include "templates/kit/Kit.h"
#include "ui/hud/TooltipBehaviour.h"
#include "ui/widgets/ScreenSpaceMovement.h"

namespace henvale {

namespace {

constexpr Vec2 HAND_SIZE{104, 105};
/// Slim enough to keep clear of the room's sign above it and of the room icons below it.
constexpr float HEADER_HEIGHT = 30;
/// How far below the top of the screen the header's centre lies, in the goal's lane between the sign and the icons.
constexpr float HEADER_Y = -169;
/// Puts the fingertip just off the target's middle, so that the target can still be read.
constexpr Vec2 HAND_OFFSET{36, -40};
constexpr Vec2 HAND_SWING{12, -14};

Clip Pointing() {
    return Clip()
        .Loop()
        .X("Hand", Keys::Swing(HAND_SWING.x, 0, 0.9f))
        .Y("Hand", Keys::Swing(HAND_SWING.y, 0, 0.9f))
        .Sprites("Hand", {{0, "cast/hand"}, {0.35f, "cast/hand_pressed"}, {0.6f, "cast/hand"}});
}

}  // namespace

TooltipBehaviour& AddTooltip(SceneObject& screen) {
    SceneObject& object = screen.AddChild("Tooltip").Stretch();
    // It also points into the tasks dialog.
    object.SetSortingLayer(Layers::BARS);
    auto& tooltip = object.Add<TooltipBehaviour>();
    tooltip.canvasGroup = object.Add<CanvasGroup>();
    tooltip.canvasGroup->blocksTouches = false;

    SceneObject& header = kit::Row(object, {.name = "GoalHeader",
                                            .padding = {26, 0, 26, 3},
                                            .size = {0, HEADER_HEIGHT},
                                            .at = {0, HEADER_Y},
                                            .anchor = Anchor::TOP});
    kit::Backing(header, "ui/badge_cream");
    tooltip.permanentHeaderObject = header;
    tooltip.headerGroup = header.Add<CanvasGroup>();
    tooltip.headerGroup->blocksTouches = false;
    tooltip.tooltipLabel = kit::Label(header, {.name = "Goal", .style = kit::Type::BODY.Sized(22)});
    tooltip.tooltipLabel->Object().Add<FitToText>(Axis::HORIZONTAL);

    SceneObject& pointer = object.AddChild("Pointer");
    auto& mover = pointer.Add<ScreenSpaceMovement>();
    mover.moveCurveHorizontal = mover.moveCurveVertical = Curve::Between(0, 1, Ease::OUT);
    mover.moveDuration = 0.3f;
    tooltip.screenSpaceMovement = mover;

    tooltip.contentObject = pointer.AddChild("Content");
    tooltip.contentObjectMirroredPosition = {};
    SceneObject& hand = tooltip.contentObject->AddChild("HandPointer");
    SceneObject& pose = hand.AddChild("Pose");
    kit::Picture(pose, {.name = "Hand", .art = "cast/hand", .size = HAND_SIZE, .at = HAND_OFFSET});
    kit::Animate(hand, Pointing());
    tooltip.handPointerObject = hand;
    tooltip.handPose = pose;
    tooltip.handSize = HAND_SIZE;
    tooltip.handOffset = HAND_OFFSET;
    tooltip.handSwing = HAND_SWING;
    // The top content and the top bar are built before it.
    if (SceneObject* browser = screen.FindChild("RoomBrowser"))
        tooltip.keepClearOfFarm.emplace_back(browser->FindChild("Rooms"));
    tooltip.keepClear.emplace_back(screen.FindChild("TopMenu"));
    return tooltip;
}

}  // namespace henvale
