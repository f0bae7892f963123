#pragma once

#include "platform/animation/AnimationGraph.h"
#include "platform/math/Vec2.h"

namespace henvale {

class LeftContent;
class Notice;
class SceneObject;
class TooltipBehaviour;

/// What the play screen needs of the HUD.
struct HudParts {
    LeftContent& leftContent;
    TooltipBehaviour& tooltip;
    SceneObject& frameRateCounter;
};

/// Adds all that frames the play screen to a scene.
HudParts AddHud(SceneObject& screen);

// Its pieces

void AddTopMenu(SceneObject& screen);
void AddTopContent(SceneObject& screen);
void AddBottomMenu(SceneObject& screen);
LeftContent& AddLeftContent(SceneObject& screen);
void AddRightContent(SceneObject& screen);
TooltipBehaviour& AddTooltip(SceneObject& screen);
/// The one notice of the play screen, hidden until it has something to say.
Notice& AddNotice(SceneObject& screen);

/// Moves its object by `away` while the flag "Show" is off, and with `fades` also fades it out.
SharedAnimationGraph SlideGraph(Vec2 away, bool fades = false);

}  // namespace henvale
