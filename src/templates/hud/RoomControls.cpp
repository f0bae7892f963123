/*
 * Builds the controls under the top bar: the room sign with its arrows and row of icons, the
 * upgrades toggle in the left corner and two buttons that share the right one. TopContent holds
 * references to all of them and slides them away together. The room browser has a second slide of
 * its own, so it can leave while the corner controls stay. Room icons are not made here: the
 * browser gets a template and a container for them.
 */
#include "templates/hud/Hud.h"

#include "core/data/AudioLibrary.h"
#include "farm/play/UpgradesViewToggle.h"
#include "farm/rooms/RoomBrowser.h"
#include "farm/rooms/RoomListItemBehaviour.h"
#include "farm/rooms/RoomSleepParticleBehaviour.h"
#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Screen.h"
#include "templates/kit/Kit.h"
#include "templates/nest/NestTemplates.h"
#include "templates/specials/SpecialTemplates.h"
#include "ui/audio/AudioController.h"
#include "ui/hud/TopContent.h"

namespace henvale {

namespace {

// Heights are from the top of the screen. A goal's text has a lane of its own between the sign and the icons, and
// another below those.
constexpr float HEIGHT = 280;
constexpr float SIGN_Y = -116;
constexpr float ICONS_Y = -232;
constexpr float CORNER_BUTTON_X = 54;
constexpr float CORNER_BUTTON_Y = -142;
constexpr Vec2 CORNER_BUTTON_SIZE{96, 96};
constexpr Vec2 SIGN_SIZE{290, 86};
constexpr float ARROW_X = 194;
constexpr Vec2 ICON_CELL{88, 88};

// Two toggles work together. The one on the tile takes the taps and tells the view, and the small
// switch merely mirrors its value.
UpgradesViewToggle& AddUpgradesViewToggle(SceneObject& content) {
    SceneObject& object = content.AddChild("UpgradesViewToggle")
                              .Place({CORNER_BUTTON_X, CORNER_BUTTON_Y}, CORNER_BUTTON_SIZE, Anchor::TOP_LEFT);
    Image& tile = kit::Backing(object, "ui/button_cream");
    tile.touchable = true;

    auto& view = object.Add<UpgradesViewToggle>();
    view.icon = kit::Picture(object, {.name = "Icon", .size = {70, 70}, .at = {0, 10}});
    view.normalSprite = Sprite("icons/nest_upgrade");
    view.upgradesSprite = Sprite("hen/portrait_white");

    // The little switch only shows the state: the whole tile is the control.
    Toggle& knob = kit::Switch(object, {.size = {60, 32}, .at = {0, 12}, .anchor = Anchor::BOTTOM});
    // Lets touches on the switch through to the tile, or a tap there would flip the switch alone.
    knob.Object().Add<CanvasGroup>().blocksTouches = false;

    auto& toggle = object.Add<Toggle>();
    toggle.onValueChanged = Bind(view, &UpgradesViewToggle::OnValueChanged);
    // Without notifying, since the tile's own toggle has already reported the change.
    toggle.onShowValue = Bind(knob, &Toggle::SetOnWithoutNotify);
    toggle.onTapped = [sound = Sound("toggle")] { PlaySound(sound); };
    // The callback outlives this function, so it keeps handles instead of the local reference. A
    // disabled tile turns grey along with its icon; a pressed one shrinks only the icon, to 88%.
    toggle.onLook = [tile = Handle(tile), icon = view.icon](ControlLook look) {
        tile->greyscale = icon->greyscale = look == ControlLook::DISABLED;
        icon->Object().scale = Vec2::All(look == ControlLook::PRESSED ? 0.88f : 1);
    };
    view.toggle = toggle;
    return view;
}

void BuildRoomListItem(SceneObject& root) {
    root.Place({}, ICON_CELL);
    auto& item = root.Add<RoomListItemBehaviour>();
    item.highlightedScale = 1.2f;
    item.highlightedOverlay = kit::Picture(root, {.name = "Glow", .art = "rooms/icon_glow"}).Object();
    item.highlightedOverlay->SetActive(false);

    item.roomIcon = kit::Picture(root, {.name = "Icon", .size = {64, 64}});
    // A child of the icon, so it moves and scales with it. At {20, -17} it sits on the lower right
    // corner.
    item.lockedOverlay = kit::Picture(item.roomIcon->Object(),
                                      {.name = "Lock", .art = "rooms/lock_badge", .size = {26, 32}, .at = {20, -17}})
                             .Object();

    // Centred at 22 and 40 wide, it reaches 42 to the right, just inside the cell's half width of
    // 44, so it doesn't run into the next room's icon.
    SceneObject& sleeping =
        kit::Picture(root, {.name = "Sleeping", .art = "rooms/sleeping", .size = {40, 37}, .at = {22, 22}}).Object();
    kit::Bob(sleeping, 6, 1.8f);
    sleeping.SetActive(false);
    // The script sits on the root, which stays active while the sleeping picture is switched off.
    item.chickenSleepingParticleScript = root.Add<RoomSleepParticleBehaviour>();
    item.chickenSleepingParticleScript->particleObject = sleeping;

    kit::Pressable(root, Bind(item, &RoomListItemBehaviour::OnPressed), nullptr, "");
}

// The arrows flank the sign: at x = 194 and 68 wide, an arrow's inner edge is at 160, which leaves
// 15 beside the sign's edge at 145.
Button& AddArrow(SceneObject& browser, const char* name, const char* art, float x, kit::Action onClick) {
    return kit::Button(browser, {.name = name,
                                 .icon = art,
                                 .tone = kit::Tone::ORANGE,
                                 .size = {68, 70},
                                 .at = {x, SIGN_Y - 6},
                                 .anchor = Anchor::TOP,
                                 .sound = "",
                                 .onClick = std::move(onClick)})
        .button;
}

RoomBrowser& AddRoomBrowser(SceneObject& content) {
    SceneObject& object = content.AddChild("RoomBrowser").Stretch();
    auto& browser = object.Add<RoomBrowser>();
    browser.animator = object.Add<Animator>(SlideGraph({0, HEIGHT}));
    browser.switchRoomSound = Sound("switchRoom");

    // The sign hangs from behind the top bar, and swings about its ropes.
    SceneObject& sign = object.AddChild("RoomSign").Pin(Anchor::TOP, {0, SIGN_Y + 49}, SIGN_SIZE);
    kit::Backing(sign, "rooms/sign").sliceScale = 0.8f;
    browser.currentRoomTitle = kit::Label(
        sign,
        {.name = "RoomTitle", .style = kit::Type::BUTTON, .size = {236, 52}, .at = {0, -48}, .anchor = Anchor::TOP});
    // Swings 3, -2, then 1 degree and comes to rest at 0 after 0.62 s, while the new title pops up
    // from 60% size. The last key must be 0, or the sign would stay crooked.
    const Clip swing = Clip()
                           .Rotation(Clip::SELF, {{0, 0}, {0.1f, 3}, {0.28f, -2}, {0.46f, 1}, {0.62f, 0}})
                           .Scale("RoomTitle", {{0, 0.6f}, {0.25f, 1, Ease::OUT_BACK}});
    browser.roomLabelAnim = sign.Add<Animator>(TriggerGraph("Appear", swing), Animator::Posing::COSMETIC);

    browser.buttonPrev =
        AddArrow(object, "PrevRoomButton", "ui/arrow_left", -ARROW_X, Bind(browser, &RoomBrowser::OnPrevRoomPressed));
    browser.buttonNext =
        AddArrow(object, "NextRoomButton", "ui/arrow_right", ARROW_X, Bind(browser, &RoomBrowser::OnNextRoomPressed));

    // One cell for each room with no spacing, so the row grows with ROOM_COUNT: five rooms would
    // take 5 * 88 = 440. The strip behind is 60 shorter, so its ends stop 30 inside the row, under
    // the outer icons.
    const Vec2 rowSize{ICON_CELL.x * Room::ROOM_COUNT, ICON_CELL.y};
    kit::Picture(object, {.name = "Strip",
                          .art = "ui/pill",
                          .color = Color{}.WithAlpha(0.55f),
                          .size = {rowSize.x - 60, 44},
                          .at = {0, ICONS_Y},
                          .anchor = Anchor::TOP});
    browser.listContainer =
        kit::Row(object, {.name = "Rooms", .spacing = 0, .size = rowSize, .at = {0, ICONS_Y}, .anchor = Anchor::TOP});
    browser.listItemPrefab = {"Room", BuildRoomListItem};
    return browser;
}

/// The right corner is the manager's, and in the upgrade view the multiplier's.
SceneObject& AddCornerButton(SceneObject& content, const char* name) {
    // Mirrors the toggle in the left corner. Both buttons made here take the same spot and start
    // hidden, so no more than one should be active at a time.
    SceneObject& button =
        content.AddChild(name).Place({-CORNER_BUTTON_X, CORNER_BUTTON_Y}, CORNER_BUTTON_SIZE, Anchor::TOP_RIGHT);
    button.SetActive(false);
    return button;
}

}  // namespace

void AddTopContent(SceneObject& screen) {
    SceneObject& object = screen.AddChild("TopContent").Pin(Anchor::TOP, {}, {Screen::DESIGN_SIZE.x, HEIGHT});
    object.SetSortingLayer(Layers::HUD);
    auto& content = object.Add<TopContent>();
    // Goes further than the content's own height, by a wide gap, so nothing is left peeping in at
    // the top edge.
    content.animator = object.Add<Animator>(SlideGraph({0, HEIGHT + kit::Space::WIDE_GAP}));
    content.roomBrowser = AddRoomBrowser(object);
    // Added after the browser, which is stretched over the whole area, so the toggle lies on top
    // of it.
    content.upgradesViewToggle = AddUpgradesViewToggle(object);

    content.nestUpgradesMultiplierButton = AddCornerButton(object, "NestUpgradesMultiplierButton");
    BuildNestUpgradesMultiplierButton(*content.nestUpgradesMultiplierButton);

    content.roomManagerButton = AddCornerButton(object, "RoomManagerButton");
    BuildRoomManagerButton(*content.roomManagerButton);
}

}  // namespace henvale
