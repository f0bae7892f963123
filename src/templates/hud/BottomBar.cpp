/*
 * Builds the bar of four tabs at the bottom of the play screen. Each tab is a kit button whose
 * press goes to a BottomMenu method, with extra layers for the selected, locked and notified
 * looks. MenuButtonBehaviour gets the animator, button, face and marker, and one graph shared by
 * the tabs turns its flags into those looks. The bar as a whole slides away through an animator of
 * its own.
 */
#include "templates/hud/Hud.h"

#include "core/data/AudioLibrary.h"
#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Screen.h"
#include "templates/kit/Kit.h"
#include "ui/hud/BottomMenu.h"
#include "ui/hud/MenuButtonBehaviour.h"
#include "ui/hud/NotificationsMarkerBehaviour.h"
#include "ui/views/HudBar.h"

namespace henvale {

namespace {

constexpr Vec2 TAB_SIZE{172, 104};
constexpr float TAB_PITCH = 178;
constexpr float MIDDLE_TAB = 1.5f;
/// The icons stand out above the bar.
constexpr float ICON_OVERHANG = 40;

// Two layers run side by side, so a tab can be pressed and locked independently. Both act on
// TabIcon, but the first sets its scale and height and the second its alpha, so they don't fight.
// Keep it so when adding clips.
SharedAnimationGraph TabGraph() {
    const char* disabled = MenuButtonBehaviour::DISABLED_FLAG;
    return AnimationGraphBuilder()
        .State("released", Clip().Alpha("Selected", 0))
        .State("pressed", Clip().Alpha("Selected", 1).Scale("TabIcon", 1.18f).Y("TabIcon", 5))
        .From("released", "pressed")
        .If("Pressed")
        .Fade(0.2f, Ease::OUT_BACK)
        .From("pressed", "released")
        .IfNot("Pressed")
        .Fade(0.1f)
        .Layer({})
        .State("enabled", Clip().Alpha("TabIcon", 1).Alpha("Lock", 0).Alpha("Caption", 1))
        .State("disabled", Clip().Alpha("TabIcon", 0).Alpha("Lock", 1).Alpha("Caption", 0.6f))
        .From("enabled", "disabled")
        .If(disabled)
        .From("disabled", "enabled")
        .IfNot(disabled)
        .Fade(0.4f)
        .Build();
}

MenuButtonBehaviour& AddTab(BottomMenu& menu, BottomMenu::BottomMenuButtons which, const char* name,
                            const char* caption, const char* icon, void (BottomMenu::*onPressed)()) {
    // Centres the row on the bar. Values 0 to 3 give x = -267, -89, 89 and 267, and the pitch of
    // 178 leaves a gap of 6 between tabs 172 wide. Another tab would need a new MIDDLE_TAB.
    const float x = (static_cast<float>(which) - MIDDLE_TAB) * TAB_PITCH;
    const kit::ButtonParts parts = kit::Button(menu.Object(), {.name = name,
                                                               .tone = kit::Tone::TEAL,
                                                               .size = TAB_SIZE,
                                                               .at = {x, -3},
                                                               .sound = "",
                                                               .onClick = Bind(menu, onPressed)});

    SceneObject& selected = parts.object.AddChild("Selected").Stretch();
    kit::Backing(selected, "ui/button_gold");
    // The gold plate is added after the button's content, so it must be moved to the front of the
    // list to lie beneath the icon and caption.
    selected.SetAsFirstSibling();
    kit::Picture(parts.content, {.name = "TabIcon", .art = icon, .size = {72, 72}, .at = {0, 24}});
    kit::Picture(parts.content, {.name = "Lock", .art = "ui/lock", .size = {42, 42}, .at = {0, 16}});
    kit::Label(parts.content,
               {.name = "Caption", .text = caption, .style = kit::Type::TAB, .size = {152, 34}, .at = {0, -24}});

    SceneObject& marker = kit::Marker(parts.object, {.at = {-24, -14}}).object;
    marker.Add<NotificationsMarkerBehaviour>().appearSound = Sound("markerAppear");
    // Hidden until there is something to notify.
    marker.SetActive(false);

    static const SharedAnimationGraph graph = TabGraph();
    auto& tab = parts.object.Add<MenuButtonBehaviour>();
    tab.animator = parts.object.Add<Animator>(graph, Animator::Posing::COSMETIC);
    tab.button = parts.button;
    kit::Refusing(parts.button, "notComplete");
    tab.image = parts.face;
    tab.notificationsMarker = marker;
    return tab;
}

}  // namespace

void AddBottomMenu(SceneObject& screen) {
    SceneObject& bar =
        screen.AddChild("BottomMenu").Pin(Anchor::BOTTOM, {}, {Screen::DESIGN_SIZE.x, kit::Zone::BOTTOM_BAR});
    bar.Add<HudBar>();
    auto& menu = bar.Add<BottomMenu>();
    // The icons reach above the bar, so sliding by the bar's height alone would leave their tops
    // on screen.
    menu.animator = bar.Add<Animator>(SlideGraph({0, -kit::Zone::BOTTOM_BAR - ICON_OVERHANG}));
    // Comes before the tabs, which are its siblings, so that they are drawn over it.
    kit::Backing(bar.AddChild("Bar").Stretch({0, 12, 0, 0}), "ui/bottom_bar");

    using enum BottomMenu::BottomMenuButtons;
    menu.shopButton = AddTab(menu, SHOP, "ShopButton", "SHOP", "icons/tab_shop", &BottomMenu::OnShopButtonPressed);
    menu.upgradesButton = AddTab(menu, UPGRADES, "UpgradesButton", "UPGRADES", "icons/tab_upgrades",
                                 &BottomMenu::OnUpgradesButtonPressed);
    menu.tasksButton =
        AddTab(menu, TASKS, "TasksButton", "TASKS", "icons/tab_tasks", &BottomMenu::OnTasksButtonPressed);
    menu.menuButton = AddTab(menu, MENU, "MenuButton", "MENU", "icons/tab_menu", &BottomMenu::OnMenuButtonPressed);
}

}  // namespace henvale
