/*
 * Builds the nests of a room and the controls that belong to them. BuildSlotGrid lays out empty
 * containers, and NestTemplate wraps BuildNest, which fills one. BuildNest puts an
 * ItemSlotBehaviour on the root, then passes it to one builder after another; each adds its
 * objects under the root and stores them in the behaviour's fields, through which the behaviour
 * reaches them later. The builders therefore depend on the behaviour existing first, and the end
 * of BuildNest on the fields they have filled. Siblings are added from back to front, so their
 * order is also the order of drawing.
 */
#include "templates/nest/NestTemplates.h"

#include <fmt/format.h>

#include "core/data/AudioLibrary.h"
#include "core/records/Room.h"
#include "farm/mutations/MutationManager.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/nest/NestSpriteBehaviour.h"
#include "farm/nest/NestUpgradesMultiplierButton.h"
#include "farm/nest/SlotGrid.h"
#include "farm/nest/SlotUpgradeMilestoneEffects.h"
#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/input/EventTrigger.h"
#include "platform/scene/CanvasGroup.h"
#include "templates/kit/Kit.h"
#include "templates/nest/NestParticles.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/AnimateTextSmallToLarge.h"
#include "ui/hud/LoadBar.h"
#include "ui/sprites/ColoredSpriteBehaviour.h"
#include "ui/timers/TimerController.h"

namespace henvale {
namespace {

using kit::Tone;

// The shelves of the rooms' backgrounds, from the centre of the screen
constexpr Vec2 CELL{168, 200};
constexpr int COLUMNS = 3;
// The centre of the top left cell. One cell width left of the middle puts the three columns at
// -168, 0 and 168.
constexpr Vec2 FIRST_CELL{-168, 228};

// Within a cell, from its centre
constexpr float SHELF_Y = -64;
// The middle of the board below the shelf, on which the bars and the stars are centred.
constexpr float BOARD_Y = -82.5f;

constexpr Vec2 NEST_SIZE{168, 96};
constexpr int NEST_PICTURE_COUNT = 6;
/// From the shelf up to the hen's origin.
constexpr float SEAT_HEIGHT = 18;
/// The point of the cell where eggs and roasts come out.
constexpr Vec2 SEAT{0.5f, 0.3f};
constexpr Vec2 HEN_SIZE{150, 150};

// Refers to components that live in the scene; it serves to hand both to the caller at once.
struct Gauge {
    LoadBar& bar;
    Image& fill;
};

// Builds a track with a fill inset by RIM on all sides, and a LoadBar that is given the fill's
// object. The icon is optional: with an empty name no picture is made. It is centred near the
// track's left end and 4 larger than the bar is high, so it juts out.
Gauge AddGauge(SceneObject& parent, std::string name, Tone tone, Vec2 size, Vec2 at, const std::string& icon = {}) {
    constexpr float RIM = 2.5f;
    SceneObject& object = parent.AddChild(std::move(name)).Place(at, size);
    Image& track = kit::Backing(object, "ui/bar_track");
    // Ties the scale of the sliced borders to the height, so that the rounded ends fit a bar of
    // any size. The fill below needs its own value because it is lower: in a bar 14 high it
    // measures 14 - 2 * 2.5 = 9.
    track.sliceScale = size.y / track.sprite.Size().y;

    SceneObject& fillObject = object.AddChild("FillArea").Stretch(Insets::All(RIM)).AddChild("Fill").Stretch();
    const kit::Shades shades = kit::ShadesOf(tone);
    Image& fill = kit::Backing(fillObject, "ui/bar_fill", Lerp(shades.base, shades.light, 0.4f));
    fill.sliceScale = (size.y - 2 * RIM) / fill.sprite.Size().y;
    if (!icon.empty()) {
        kit::Picture(
            object,
            {.name = "Icon", .art = icon, .size = Vec2::All(size.y + 4), .at = {-11, 0}, .anchor = Anchor::LEFT});
    }

    auto& bar = object.Add<LoadBar>();
    bar.fill = fillObject;
    return {bar, fill};
}

// Used for the cell and for the hen's container, so that both report to the same nest with the
// same arguments.
void TakeTouches(SceneObject& object, ItemSlotBehaviour& nest) {
    auto& trigger = object.Add<EventTrigger>();
    trigger.onEnter = Bind(nest, &ItemSlotBehaviour::OnTouchEnter, false, 1.0f);
    trigger.onExit = Bind(nest, &ItemSlotBehaviour::OnTouchExit, false);
}

/// The hen's place between the two halves of the nest.
void BuildBasket(SceneObject& cell, ItemSlotBehaviour& nest) {
    // The basket's origin lies on the shelf, so heights inside it count from there and its bounce
    // scales it from the shelf.
    SceneObject& basket = cell.AddChild("Basket").Place({0, SHELF_Y});
    nest.slotParentCanvasGroup = basket.Add<CanvasGroup>();
    nest.bounce = kit::Bounce(basket, 1.05f);

    // Sits on the nest's own object and not on the basket, though the two pictures it is given are
    // the basket's.
    auto& picture = nest.Object().Add<NestSpriteBehaviour>();
    nest.nestBehaviour = picture;
    const Vec2 middle{0, NEST_SIZE.y / 2};
    picture.nestBackImage = basket.AddChild("NestBack").Place(middle, NEST_SIZE).Add<Image>();
    // Added between the back and the front, so that the front half covers the hen's lower part.
    // The box is placed by its centre: 18 + 150 / 2 = 93 leaves its bottom edge 18 above the
    // shelf.
    nest.itemContainer = basket.AddChild("ItemContainer").Place({0, SEAT_HEIGHT + HEN_SIZE.y / 2}, HEN_SIZE);
    picture.nestImage = basket.AddChild("NestFront").Place(middle, NEST_SIZE).Add<Image>();
    // The tutorials pass touches straight to the object that they point at.
    TakeTouches(*nest.itemContainer, nest);
}

void BuildBars(SceneObject& cell, ItemSlotBehaviour& nest) {
    constexpr Vec2 SLIM{112, 14};
    // The two slim bars are 14 high and lie 7 above and 7 below the middle of the board, so they
    // meet there without overlapping.
    const Gauge lay = AddGauge(cell, "HatchBar", Tone::GREEN, SLIM, {10, BOARD_Y + 7}, "icons/lay");
    nest.hatchBar = lay.bar;
    nest.hatchBarFill = lay.fill;

    const Gauge stress = AddGauge(cell, "StressBar", Tone::ORANGE, SLIM, {10, BOARD_Y - 7}, "icons/stress");
    nest.stressBar = stress.bar;
    nest.stressBarFill = stress.fill;
    // A red copy over the stress fill that starts fully transparent, so it shows nothing until its
    // alpha is raised. It takes the fill's sliceScale to keep the same outline.
    nest.stressBarAlarm = kit::Backing(stress.fill.Object(), "ui/bar_fill", kit::ShadesOf(Tone::RED).base.WithAlpha(0));
    nest.stressBarAlarm->sliceScale = stress.fill.sliceScale;

    // Takes the same board as the two slim bars and overlaps both.
    nest.eggStateBar = AddGauge(cell, "EggBar", Tone::BLUE, {108, 18}, {12, BOARD_Y}, "icons/hourglass").bar;
}

/// The whole cell answers for a control that is smaller than it.
void TakeWholeCell(Graphic& graphic) {
    // Expects an object placed from the cell's centre with a fixed size, since it reads both.
    // Negative insets widen the touch area, in the order left, top, right, bottom. The plus
    // button, 100 by 104 at {0, 6}, has margins of 34 and 48; as it sits 6 too high, it grows by
    // 42 at the top and 54 at the bottom, and so ends at the cell's edges.
    const SceneObject& object = graphic.Object();
    const Vec2 margin = (CELL - object.sizeDelta) / 2;
    const Vec2 at = object.position;
    graphic.touchInsets = {-margin.x - at.x, -margin.y + at.y, -margin.x + at.x, -margin.y - at.y};
}

// The outer object takes the press, while the visible sign hangs in a child that is handed to
// Pressable, so the touch area does not depend on how the face moves.
void BuildPlusButton(SceneObject& cell, ItemSlotBehaviour& nest) {
    SceneObject& object = cell.AddChild("PlusButton").Place({0, 6}, {100, 104});
    SceneObject& dipping = object.AddChild("Face").Stretch();
    kit::Pressable(object, Bind(nest, &ItemSlotBehaviour::OnPlusButtonPressed), &dipping);
    // Has to follow Pressable: nothing else here gives the object the TouchArea that is
    // dereferenced.
    TakeWholeCell(*object.Get<TouchArea>());
    kit::PopIn(object);

    Image& sign =
        kit::Picture(dipping, {.name = "PlusSign", .art = kit::TonedArt("button", Tone::GREEN), .size = {80, 88}});
    sign.sliceScale = 0.9f;
    kit::Picture(sign.Object(), {.name = "Plus", .art = "ui/plus", .size = {52, 52}, .at = {0, 7}});
    kit::Throb(sign.Object(), 0.05f, 1.6f);

    nest.plusButton = object;
    nest.plusSign = sign.Object();
    // Both the sign and the padlock are built once, and the nest gets each separately, so it can
    // show or hide them on their own. The padlock comes last and lies over the sign.
    nest.padlock =
        kit::Picture(dipping, {.name = "Padlock", .art = "ui/lock", .size = {45, 54}, .at = {0, -22}}).Object();
}

// The egg is registered with its own ColoredSpriteBehaviour, so a tint reaches this picture and no
// other. Callers keep the behaviour and get the object from it.
ColoredSpriteBehaviour& AddEggPicture(SceneObject& parent, std::string name, float height, Vec2 at, Vec2 anchor) {
    Image& egg = kit::Picture(
        parent,
        {.name = std::move(name), .art = "hen/hatch_egg", .size = Vec2::All(height), .at = at, .anchor = anchor});
    auto& tint = egg.Object().Add<ColoredSpriteBehaviour>();
    tint.coloredSprites = {egg};
    return tint;
}

/// How far the nest is from its next star, and the egg that this unlocks.
void BuildLevelPanel(SceneObject& controls, ItemSlotBehaviour& nest) {
    SceneObject& panel = controls.AddChild("LevelPanel").Place({0, 72}, {152, 44});
    nest.upgradeLevelPanel = panel;
    kit::Backing(panel.AddChild("Plate").Place({}, {148, 34}), "ui/pill").sliceScale = 0.6f;
    // Added after the plate and before the label and the egg, so that the bar covers the plate and
    // the words stay readable on top of it.
    nest.upgradeBar = AddGauge(panel, "UpgradeBar", Tone::BLUE, {128, 30}, {-8, 0}).bar;
    nest.upgradeLevelLabel =
        kit::Label(panel, {.name = "Level", .style = kit::Type::TAG.Sized(23), .size = {104, 34}, .at = {-14, 1}});
    nest.eggSpriteBehavior = AddEggPicture(panel, "NextEgg", 48, {-17, 2}, Anchor::RIGHT);
    nest.nextEggImage = nest.eggSpriteBehavior->Object();
}

/// A better hen: her egg stands on the button, which shows her price.
void BuildChickenOffer(SceneObject& face, ItemSlotBehaviour& nest) {
    // Fills the whole face of the upgrade button and has no click handler of its own, so a press
    // on the offer counts as a press on that button.
    SceneObject& offer = face.AddChild("ChickenOffer").Stretch();
    nest.replaceChickenPanel = offer;
    nest.replaceChickenPricePanel = kit::Backing(offer.AddChild("PricePanel").Stretch({5, 5, 5, 3}), "ui/rounded");
    nest.replaceChickenPricePanel->sliceScale = 0.6f;
    // The nest gets both colours up front, and can recolour the price panel without knowing the
    // kit's tones.
    nest.replaceChickenPanelColor = kit::ShadesOf(Tone::GREEN).shade;
    nest.replaceChickenPanelCannotAffordColor = kit::ShadesOf(Tone::GREY).shade;
    nest.replaceChickenPriceLabel =
        kit::Label(nest.replaceChickenPricePanel->Object(),
                   {.name = "Price", .style = kit::Type::COUNTER.Sized(28), .size = {128, 40}});

    nest.replaceChickenEggSpriteBehavior = AddEggPicture(offer, "OfferedEgg", 62, {-40, 24}, Anchor::TOP);
    kit::Wiggle(nest.replaceChickenEggSpriteBehavior->Object());
    kit::Badge(
        offer,
        {.text = "BUY", .tone = Tone::ORANGE, .tilt = 6, .size = {76, 34}, .at = {26, 25}, .anchor = Anchor::TOP});
}

// Puts stars, level panel and button under one object, so that a single switch shows or hides them
// all.
void BuildUpgradeControls(SceneObject& cell, ItemSlotBehaviour& nest) {
    SceneObject& controls = cell.AddChild("UpgradeControls").Stretch();
    nest.upgradeControls = controls;
    nest.starView = kit::StarRow(controls, {.starSize = 28, .at = {0, BOARD_Y + 1}});
    BuildLevelPanel(controls, nest);

    const kit::ButtonParts button =
        kit::Button(controls, {.name = "UpgradeButton",
                               .fontSize = 28,
                               .size = {154, 70},
                               .at = {0, 14},
                               .sound = "",
                               .onClick = Bind(nest, &ItemSlotBehaviour::OnBuyUpgradePressed)});
    // The controls stretch over the cell, so the button's position still counts from the cell's
    // centre, as TakeWholeCell needs.
    TakeWholeCell(button.face);
    nest.upgradeButton = button.button;
    nest.upgradePriceLabel = button.label;
    nest.priceLabelPanel = button.label.Object();
    nest.lastLevelMark =
        kit::Picture(button.content, {.name = "LastLevel", .art = "ui/tick", .size = {42, 42}}).Object();
    // Built last, so that the offer lies over the price and the tick that share the button's
    // content.
    BuildChickenOffer(button.content, nest);

    nest.replaceChickenSound = Sound("replaceChicken");
    nest.upgradePurchasedSound = Sound("upgradePurchased");
    nest.purchaseParticles = NestParticles::Purchase();
    // Hidden until the nest switches them on; the objects and the references to them exist
    // already.
    controls.SetActive(false);
}

/// Room for an announcement over a nest: no wider than the nest, so that it never runs into a neighbour's nor, over an
/// outer nest, into the side columns.
constexpr float ANNOUNCEMENT_WIDTH = CELL.x - 12;
/// Over an upper nest it stays clear of the room icons above it.
constexpr Vec2 MILESTONE_BOX{ANNOUNCEMENT_WIDTH, 92};
// The box is 92 high, so it reaches from -6 to 86 and stays below the cell's top edge at 100.
constexpr float MILESTONE_Y = 40;
// Sets both the largest size of the text and the height of its box, so the two change together.
constexpr float MUTATION_FONT_SIZE = 30;

/// Text over the nests and their eggs, which shrinks into its object's rectangle and breaks lines between words where
/// it must.
Text& AddAnnouncement(SceneObject& object, Color color) {
    // A layer of its own lifts the text out of its nest's drawing order; otherwise nests that are
    // drawn later could cover it.
    object.SetSortingLayer(Layers::HUD);
    object.SetSortingOrder(1);
    auto& text = kit::Floating(object.Add<Text>());
    text.color = color;
    text.wrap = true;
    text.lineSpacing = 0.85f;
    return text;
}

// The effects component goes on the root and the text on a child, so the component can work on the
// label without touching the object it lives on.
void BuildMilestoneText(SceneObject& root, ItemSlotBehaviour& nest) {
    SceneObject& label = root.AddChild("NewEggUnlocked").Place({0, MILESTONE_Y}, MILESTONE_BOX);
    auto& effects = root.Add<SlotUpgradeMilestoneEffects>();
    effects.newEggUnlockedText = AddAnnouncement(label, kit::Palette::GOLD);
    effects.milestoneReachedClip = FirstClipOf(Sound("milestoneReached"));
    nest.milestoneEffects = effects;
}

void BuildMutationText(SceneObject& root) {
    // One graph for all mutation texts. It moves the root from 50 to 100 in 1.6 s, slowing towards
    // the end, while the text grows in a child and keeps its place relative to the root.
    static const auto rise = ClipGraph(Clip().Y(Clip::SELF, {{0, 50}, {1.6f, 100, Ease::OUT}}));
    root.Add<Animator>(rise, Animator::Posing::COSMETIC);
    auto& effect = root.Add<AnimateTextSmallToLarge>();
    // Two lines, for a name and its factor that are too wide for one.
    const Vec2 box{ANNOUNCEMENT_WIDTH, 2 * MUTATION_FONT_SIZE};
    effect.textToAnimate = AddAnnouncement(root.AddChild("Label").Place({}, box), kit::ShadesOf(Tone::GREEN).light);
    effect.MAX_FONT_SIZE = MUTATION_FONT_SIZE;
    effect.FONT_SIZE_INCREMENT = 2;
}

void BuildNest(SceneObject& root) {
    auto& nest = root.Stretch().Add<ItemSlotBehaviour>();
    // Given as a fraction from the bottom left. In a cell 200 high, 0.3 lies 60 above the bottom
    // edge, which is 24 above the shelf.
    root.pivot = SEAT;
    SceneObject& cell = root.AddChild("Nest").Stretch();
    nest.slotParent = cell;
    nest.touchArea = cell.Add<TouchArea>();
    // The cell gets its touch area and trigger before its contents, so the controls added later
    // lie in front of it.
    TakeTouches(cell, nest);

    BuildBasket(cell, nest);
    BuildBars(cell, nest);
    BuildPlusButton(cell, nest);
    BuildUpgradeControls(cell, nest);
    BuildMilestoneText(root, nest);
    // Stored as a template and not built here, so a nest carries no mutation text until one is
    // spawned.
    nest.floatingText = {"MutationText", BuildMutationText};
    nest.placeEggSound = Sound("placeEgg");
    nest.explodeOnHoldStartSound = Sound("explodeOnHoldStart");

    // Until its first frame a nest does not know what it holds.
    for (LoadBar* bar : {nest.hatchBar.Get(), nest.stressBar.Get(), nest.eggStateBar.Get()})
        bar->Object().SetActive(false);
    // The loop above and this line dereference fields that BuildBars and BuildPlusButton fill, so
    // they must stay after those calls.
    nest.plusButton->SetActive(false);
}

}  // namespace

SlotGrid& BuildSlotGrid(SceneObject& root, int roomIndex) {
    auto& grid = root.Add<SlotGrid>();
    grid.roomIndex = roomIndex;
    for (int i = 0; i < Room::SLOT_COUNT; ++i) {
        // Slots run from left to right, then down, and y grows upwards, hence the negative row.
        // Slot 5 is in row 1 and column 2: 2 * 168 - 168 = 168 across and 228 - 200 = 28 up. The
        // order in slotContainers follows the slot number.
        const int row = i / COLUMNS;
        const Vec2 cell{static_cast<float>(i % COLUMNS), static_cast<float>(-row)};
        grid.slotContainers.emplace_back(root.AddChild(fmt::format("Slot{}", i)).Place(FIRST_CELL + cell * CELL, CELL));
    }
    return grid;
}

Template NestTemplate() {
    return {"ItemSlot", BuildNest};
}

std::vector<NestSprite> NestSprites() {
    std::vector<NestSprite> sprites;
    // The pictures count from 1 and the vector from 0, so index 0 holds nest_1 and index 5 holds
    // nest_6. A further picture needs both its files and a higher NEST_PICTURE_COUNT.
    for (int i = 1; i <= NEST_PICTURE_COUNT; ++i) {
        sprites.push_back(
            {Sprite(fmt::format("nests/nest_{}_back", i)), Sprite(fmt::format("nests/nest_{}_front", i))});
    }
    return sprites;
}

void BuildNestUpgradesMultiplierButton(SceneObject& root) {
    // Added before the button, whose click handler is bound to it. The "1x" is just the first
    // text: the component gets the label and can rewrite it.
    auto& multiplier = root.Add<NestUpgradesMultiplierButton>();
    const kit::ButtonParts button =
        kit::Button(root, {.name = "MultiplierButton",
                           .label = "1x",
                           .secondLine = "levels",
                           .tone = Tone::ORANGE,
                           .fontSize = 38,
                           .size = {96, 100},
                           .sound = "toggle",
                           .onClick = Bind(multiplier, &NestUpgradesMultiplierButton::UpgradeMultiplierButtonOnClick)});
    multiplier.multiplierText = button.label;
}

void AddNestManagers(SceneObject& root) {
    root.AddChild("TimerController").Add<TimerController>();
    root.AddChild("MutationManager").Add<MutationManager>();
}

}  // namespace henvale
