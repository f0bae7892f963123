#include "templates/play/Scenery.h"

#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/controls/Layout.h"
#include "templates/kit/Kit.h"

namespace henvale {

namespace {

/// With less, the lights would hang behind the room icons and the chicks behind the tabs.
constexpr float LEAST_SPARE_HEIGHT = 220;
constexpr Vec2 LIGHTS_AT{0, 426};
constexpr float CHICKS_Y = -626;

/// Shows its only child while the screen has room for it; a window can be resized at any time.
class ShownWhenTall final : public Layout {
    bool Refresh() override {
        SceneObject& child = Object().Child(0);
        const bool tall = kit::SpareHeight() >= LEAST_SPARE_HEIGHT;
        if (child.IsActiveSelf() == tall) return false;
        child.SetActive(tall);
        return true;
    }
};

/// Pecks twice, looks about and hops. Chicks of different `period`s stay out of step.
void AddChick(SceneObject& scenery, Vec2 at, Vec2 scale, float period) {
    SceneObject& spot = scenery.AddChild("ChickSpot").Place({at.x, CHICKS_Y + at.y});
    spot.scale = scale;
    kit::Picture(spot, {.name = "Shadow", .art = "ui/circle", .color = INK.WithAlpha(0.26f), .size = {54, 13}}).fit =
        Fit::STRETCH;
    SceneObject& feet = spot.AddChild("Feet");
    kit::Picture(feet, {.name = "Chick", .art = "cast/chick", .at = {0, 34}});

    const float hop = period - 0.9f;
    const Clip pecking =
        Clip()
            .Loop()
            .Lasting(period)
            .Rotation(Clip::SELF, {{0.3f, 0}, {0.45f, -42}, {0.57f, -22}, {0.69f, -42}, {0.95f, 0, Ease::OUT_BACK}})
            .Y(Clip::SELF, {{hop, 0}, {hop + 0.14f, 18, Ease::OUT}, {hop + 0.28f, 0, Ease::IN}})
            .ScaleY(Clip::SELF, {{hop + 0.26f, 1}, {hop + 0.33f, 0.86f}, {hop + 0.5f, 1, Ease::OUT_BACK}});
    feet.Add<Animator>(ClipGraph(pecking), Animator::Posing::COSMETIC);
}

}  // namespace

void ShowWhenTall(SceneObject& holder) {
    holder.Add<ShownWhenTall>();
}

void AddScenery(SceneObject& screen) {
    SceneObject& root = screen.AddChild("Scenery");
    root.SetSortingLayer(Layers::BACKGROUND);
    SceneObject& scenery = root.AddChild("TallScreen");
    ShowWhenTall(root);

    kit::Picture(scenery, {.name = "Lights", .art = "rooms/string_lights", .at = LIGHTS_AT});
    AddChick(scenery, {-132, 4}, {1, 1}, 2.9f);
    AddChick(scenery, {-26, -12}, {-0.85f, 0.85f}, 2.3f);
    AddChick(scenery, {128, 0}, {-1, 1}, 3.7f);
}

}  // namespace henvale
