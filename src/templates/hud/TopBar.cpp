/*
 * Builds the bar at the top of the screen: two money counters, the ad boost panel and the profit
 * multiplier, laid out from left to right at fixed offsets. AddTopMenu creates the bar and its
 * TopMenu, and AddCounter hands back the parts that the menu keeps handles to. The multiplier is
 * on its own: its behaviour holds its parts and the menu gets no handle to it.
 */
#include "templates/hud/Hud.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Screen.h"
#include "templates/effects/EffectTemplates.h"
#include "templates/kit/Kit.h"
#include "templates/shop/ShopTemplates.h"
#include "ui/hud/CountingMoneyValueLabel.h"
#include "ui/hud/ProfitMultiplierLabelBehaviour.h"
#include "ui/hud/TopMenu.h"
#include "ui/views/HudBar.h"

namespace henvale {

namespace {

/// The middle of the bar's face, which has a lip below it.
constexpr float ROW_Y = 3;
/// The bar is shared out so that both balances and a multiplier of five digits stay readable at their largest.
constexpr float COUNTER_WIDTH = 218;
// The left-hand items end at 8 + 2 * 218 + 160 = 604. The multiplier takes the last 114 units on
// the right, so the bar needs a width of at least 718 to keep them apart.
constexpr float AD_BOOST_WIDTH = 160;
constexpr Vec2 MULTIPLIER_SIZE{112, 80};
/// The flat middle of the badge's star, clear of its points.
constexpr Vec2 MULTIPLIER_TEXT_SIZE{74, 30};

// Filled by position in AddTopMenu, so the order of the fields matters. `iconName` becomes the
// name of the icon's object, apart from `icon`, which is its art.
struct CounterOptions {
    const char* name;
    const char* icon;
    const char* iconName;
    const char* buttonName;
    float left;
    float width;
    kit::Action onGetMore;
};

// References into the scene, for the caller to store; nothing here owns the objects.
struct CounterParts {
    CountingMoneyValueLabel& label;
    SceneObject& button;
};

CounterParts AddCounter(SceneObject& bar, const CounterOptions& options) {
    SceneObject& counter = bar.AddChild(options.name).Pin(Anchor::LEFT, {options.left, ROW_Y}, {options.width, 56});
    kit::Backing(counter.AddChild("Pill").Stretch({20, 2, 4, 2}), "ui/pill");
    kit::Picture(
        counter,
        {.name = options.iconName, .art = options.icon, .size = {70, 70}, .at = {32, 0}, .anchor = Anchor::LEFT});

    Text& text = kit::FitAnyAmount(kit::Label(counter, {.name = "Amount", .text = "0", .style = kit::Type::COUNTER}));
    // Replaces the label's default rectangle with the room between icon and button. The icon, 70
    // wide and centred at 32, ends at 67; the button takes the last 56 units. A counter 218 wide
    // leaves 218 - 68 - 58 = 92 for the amount.
    text.Object().Stretch({68, 0, 58, 0});
    kit::Bounce(text.Object(), 1.08f, 0.15f).interruptPreviousBounce = false;
    auto& label = text.Object().Add<CountingMoneyValueLabel>();
    label.textComponent = text;
    label.showsIcon = false;

    const kit::ButtonParts getMore = kit::Button(counter, {.name = options.buttonName,
                                                           .icon = "ui/plus",
                                                           .size = {56, 62},
                                                           .at = {-28, -2},
                                                           .anchor = Anchor::RIGHT,
                                                           .onClick = options.onGetMore});
    return {label, getMore.object};
}

void AddProfitMultiplier(SceneObject& bar) {
    SceneObject& object =
        bar.AddChild("ProfitMultiplier").Place({-MULTIPLIER_SIZE.x / 2 - 2, ROW_Y}, MULTIPLIER_SIZE, Anchor::RIGHT);
    SceneObject& panel =
        kit::Picture(object, {.name = "Panel", .art = "ui/burst", .size = MULTIPLIER_SIZE + Vec2{2, 2}}).Object();
    kit::PopIn(panel);

    // Sits on the outer object, which stays active, and not on the panel, which starts switched
    // off below. The particles hang from the outer object too, so the panel's state does not
    // decide theirs.
    auto& multiplier = object.Add<ProfitMultiplierLabelBehaviour>();
    multiplier.profitMultiplierPanel = panel;
    multiplier.profitMultiplierText = kit::FitAnyAmount(
        kit::Label(panel, {.name = "Multiplier", .style = kit::Type::TAB, .size = MULTIPLIER_TEXT_SIZE}));
    multiplier.profitBoostParticleObject =
        kit::Emitter(object, "Boost", kit::Particles::Twinkles(MULTIPLIER_SIZE, 8)).Object();
    multiplier.profitBoostParticleObject->SetActive(false);
    panel.SetActive(false);
}

}  // namespace

// AddTooltip looks this bar up by the name "TopMenu" to keep clear of it, so the bar has to be
// built before the tooltip and keep its name.
void AddTopMenu(SceneObject& screen) {
    SceneObject& bar = screen.AddChild("TopMenu").Pin(Anchor::TOP, {}, {Screen::DESIGN_SIZE.x, kit::Zone::TOP_BAR});
    bar.Add<HudBar>();
    auto& menu = bar.Add<TopMenu>();
    // Slides up by more than the bar's height, because the backing reaches 8 units below the bar's
    // rectangle.
    menu.animator = bar.Add<Animator>(SlideGraph({0, kit::Zone::TOP_BAR + kit::Space::WIDE_GAP}));
    kit::Backing(bar.AddChild("Bar").Stretch({0, 0, 0, -8}), "ui/top_bar");

    const CounterParts soft = AddCounter(bar, {"SoftMoney", "icons/coin", SOFT_CURRENCY_TARGET, "GetSoftButton", 4,
                                               COUNTER_WIDTH, Bind(menu, &TopMenu::OnGetSoftPressed)});
    menu.softMoneyLabel = soft.label;
    menu.getSoftBtn = soft.button;
    const CounterParts hard =
        AddCounter(bar, {"HardMoney", "icons/cash", HARD_CURRENCY_TARGET, "GetHardButton", 6 + COUNTER_WIDTH,
                         COUNTER_WIDTH, Bind(menu, &TopMenu::OnGetHardPressed)});
    menu.hardMoneyLabel = hard.label;
    menu.getHardBtn = hard.button;

    SceneObject& adBoostPanel =
        bar.AddChild("AdBoostPanel").Pin(Anchor::LEFT, {8 + 2 * COUNTER_WIDTH, ROW_Y - 1}, {AD_BOOST_WIDTH, 72});
    BuildAdBoostPanel(adBoostPanel);
    menu.adBoostPanel = adBoostPanel;

    AddProfitMultiplier(bar);
}

}  // namespace henvale
