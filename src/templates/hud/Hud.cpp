/*
 * Assembles the HUD from its pieces and hands back the three that the play screen uses directly.
 * It also makes the slide animation with which panels leave the screen, driven by the flag that
 * SlidingPanel names.
 */
#include "templates/hud/Hud.h"

#include "platform/animation/AnimationGraphBuilder.h"
#include "templates/kit/Kit.h"
#include "ui/hud/FrameRateCounter.h"
#include "ui/hud/SlidingPanel.h"

namespace henvale {

namespace {

SceneObject& AddFrameRateCounter(SceneObject& screen) {
    const kit::TagParts chip =
        kit::Chip(screen, {.name = "FrameRateCounter", .text = "FPS", .at = {54, -270}, .anchor = Anchor::TOP_LEFT});
    chip.object.SetSortingLayer(Layers::TOP);
    chip.object.Add<FrameRateCounter>().label = chip.label;
    chip.object.SetActive(false);
    return chip.object;
}

}  // namespace

HudParts AddHud(SceneObject& screen) {
    LeftContent& leftContent = AddLeftContent(screen);
    AddRightContent(screen);
    AddTopContent(screen);
    AddTopMenu(screen);
    AddBottomMenu(screen);
    AddNotice(screen);
    // Braces evaluate from left to right, so the tooltip is added before the frame rate counter.
    return {leftContent, AddTooltip(screen), AddFrameRateCounter(screen)};
}

SharedAnimationGraph SlideGraph(Vec2 away, bool fades) {
    FlagGraphSettings slide{.off = Clip().X(Clip::SELF, away.x).Y(Clip::SELF, away.y),
                            .seconds = 0.25f,
                            .ease = Ease::OUT,
                            .startsOn = true};
    if (fades) {
        // Both ends set the alpha: without the 1, nothing here would state that a shown panel is
        // opaque again.
        slide.off.Alpha(Clip::SELF, 0);
        slide.on.Alpha(Clip::SELF, 1);
    }
    return FlagGraph(SlidingPanel::SHOW_FLAG, slide);
}

}  // namespace henvale
