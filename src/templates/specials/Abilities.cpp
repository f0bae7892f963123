#include "templates/specials/SpecialTemplates.h"

#include <algorithm>

#include "core/data/ItemDatabase.h"
#include "farm/abilities/AbilityItem.h"
#include "farm/abilities/AbilityManager.h"
#include "platform/controls/LineLayout.h"
#include "platform/scene/Screen.h"
#include "templates/kit/Kit.h"
#include "ui/effects/AnimateTextSmallToLarge.h"
#include "ui/effects/TransformPulse.h"

namespace henvale {

namespace {

constexpr float TILE_SIZE = 84;
constexpr float ICON_SIZE = 70;
constexpr Vec2 SHADE_SIZE{74, 72};
/// Between the daily quest and the props on the floor (the barn's milk can, the laboratory's machine, the fine lab's
/// egg tube, which is the highest) on the shortest screen. The props stay centred while the column hangs from the top,
/// so a taller screen adds half its extra height.
constexpr float ROOM_ON_SHORTEST = 440;

/// The height of each item, so that a player who holds every kind sees them all in that room. Their targets stay
/// `Space::TOUCH` high.
float ItemHeight() {
    const int kinds = std::max(1, Count(ItemDatabase::Get().abilityTypes));
    return std::min(kit::Space::TOUCH, (ROOM_ON_SHORTEST + kit::SpareHeight() / 2) / static_cast<float>(kinds));
}

/// Made at a button of the right column, and read in the middle of the screen.
void BuildAbilityText(SceneObject& root) {
    root.SetSortingLayer(Layers::HUD);
    root.SetSortingOrder(1);  // Over the columns, whose buttons it grows out of.
    const float toMiddle = (kit::Zone::SIDE_COLUMN - Screen::DESIGN_SIZE.x) / 2;
    auto& effect = root.Add<AnimateTextSmallToLarge>();
    effect.FONT_SIZE_INCREMENT = 2;
    effect.textToAnimate = kit::Floating(
        kit::Label(root, {.name = "AbilityName", .style = kit::Type::AMOUNT, .size = {520, 110}, .at = {toMiddle, 0}}));
    kit::Emitter(root, "Stars", kit::Particles::Stars(10));
}

void BuildAbilityItem(SceneObject& root) {
    const float height = ItemHeight();
    const float shrink = height / kit::Space::TOUCH;
    root.sizeDelta = {kit::Zone::SIDE_COLUMN, height};
    auto& item = root.Add<AbilityItem>();
    item.floatingTextPrefab = {"AbilityText", BuildAbilityText};

    SceneObject& button = root.AddChild("AbilityButton").Stretch();
    item.itemParent = button;
    item.abilityButton = kit::Pressable(button, Bind(item, &AbilityItem::ActivateAbility), nullptr, "");
    SceneObject& entrance = button.AddChild("Entrance");
    kit::PopIn(entrance);

    const kit::TileParts tile = kit::Tile(entrance, {.tone = kit::Tone::BLUE, .size = TILE_SIZE * shrink});
    item.abilityImage = tile.icon;
    tile.icon.Object().sizeDelta = Vec2::All(ICON_SIZE * shrink);
    item.transformPulse = tile.object.Add<TransformPulse>();
    item.transformPulse->speed = 2.75f;
    item.transformPulse->amount = 0.035f;

    const auto addShade = [&tile, shrink](const char* name, Color color) -> Image& {
        Image& shade = kit::Picture(
            tile.object,
            {.name = name, .art = "ui/rounded", .color = color, .size = SHADE_SIZE * shrink, .at = {0, 1}});
        shade.fit = Fit::STRETCH;
        shade.SetEnabled(false);
        return shade;
    };
    item.buttonNotPressableImage = addShade("Cover", kit::ShadesOf(kit::Tone::GREY).base.WithAlpha(0.6f));
    item.cooldownImage = addShade("Countdown", INK.WithAlpha(0.55f));
    item.cooldownImage->fill = Fill::ANTICLOCKWISE;
    item.itemsLeftText = kit::Chip(entrance, {.name = "Charges", .size = {48, 28}, .at = {22, -29 * shrink}}).label;
}

}  // namespace

void AddAbilityManager(SceneObject& root) {
    root.Add<AbilityManager>().abilityItemPrefab = {"AbilityItem", BuildAbilityItem};
}

void BuildAbilityColumn(SceneObject& root) {
    root.Add<VerticalLayout>(LineLayoutSettings{.align = Anchor::TOP});
    // The manager is built, but has not woken yet.
    Scene::FindComponent<AbilityManager>()->abilityItemParent = root;
}

}  // namespace henvale
