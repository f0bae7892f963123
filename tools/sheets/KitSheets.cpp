/*
 * Builds four screens that put the widgets of the kit side by side in contrasting states.
 * KitSheets only pairs names with functions, and nothing is made until such a function gets a
 * root. The three dialog screens go through OverTheFarm for their background and frame, then fill
 * the body it returns; the particle screen places its emitters straight on the root. States such
 * as a fill level or a selected tab are set by hand, since no game logic drives them here.
 */
#include "core/records/MoneyValue.h"
#include "sheets/Sheets.h"
#include "templates/kit/Kit.h"

namespace henvale {

namespace {

using kit::Tone;

// Gives a price button and an amount pill a long text to fit.
constexpr float LARGEST_AMOUNT = 2.147e9f;

std::string Coins(float amount) {
    return MoneyValue(Currency::SOFT, amount).ToString();
}

// Takes the options by value because it replaces onClose with a handler that does nothing, so one
// passed in by a caller is lost. Callers keep only the body out of the returned parts; it is a
// reference, so it stays usable after the parts themselves are gone.
kit::DialogParts OverTheFarm(SceneObject& root, kit::DialogOptions options) {
    kit::Picture(root.Stretch(), {.art = "backgrounds/room_0"});
    options.onClose = [] {};
    return kit::DialogFrame(root.AddChild("Dialog"), options);
}

void BuildButtons(SceneObject& root) {
    SceneObject& body = OverTheFarm(root, {.title = "Buttons", .spacing = kit::Space::GAP}).body;

    SceneObject& large = kit::Row(body);
    kit::Button(large, {.label = "Collect"});
    kit::VideoButton(large, {.label = "3X"});

    SceneObject& states = kit::Row(body);
    kit::Button(states, {.label = "Leave", .icon = "icons/exit", .tone = Tone::RED});
    kit::Button(states, {.label = "Disabled", .secondLine = "With a second line"}).button.interactable = false;

    SceneObject& prices = kit::Row(body);
    kit::PriceButton(prices, {.label = Coins(0)});
    kit::PriceButton(prices, {.label = Coins(LARGEST_AMOUNT)});
    kit::PriceButton(prices, {.label = Coins(45000)}).skin.SetMuted(true);

    SceneObject& icons = kit::Row(body);
    kit::IconButton(icons, {.icon = "ui/arrow_left", .tone = Tone::ORANGE});
    kit::IconButton(icons, {.icon = "ui/plus"});
    kit::IconButton(icons, {.icon = "icons/info", .tone = Tone::CREAM});
    kit::Switch(icons, {});
    kit::Switch(icons, {.on = true});

    // Six buttons of 96 with five gaps of 2 take 586 units across, and the height of 72 leaves 4
    // to spare around their 68.
    SceneObject& tones = kit::Row(body, {.spacing = 2, .size = {0, 72}});
    for (const Tone tone : {Tone::GOLD, Tone::TEAL, Tone::BLUE, Tone::PINK, Tone::WOOD, Tone::CREAM}) {
        kit::Button(tones, {.label = "Go", .tone = tone, .size = {96, 68}});
    }

    kit::SectionHeading(body, "Indicators");
    SceneObject& gauges = kit::Row(body, {.size = {0, 48}});
    const kit::ProgressBarParts bar = kit::ProgressBar(gauges);
    // The bar and its text are set separately, so they have to change together: 0.6 goes with 60 /
    // 100.
    bar.slider.SetValue(0.6f);
    bar.label.SetText("60 / 100");
    kit::StarRow(gauges).SetLevel(3);
    kit::Badge(gauges, {.text = "NEW", .tilt = 10});

    SceneObject& items = kit::Row(body, {.size = {0, 120}});
    kit::SideItem(items.AddChild("Gift"), {.icon = "icons/gift", .caption = "23h 10m"});
    const kit::SideItemParts wheel =
        kit::SideItem(items.AddChild("Wheel"), {.icon = "icons/wheel", .tone = Tone::PURPLE});
    // The overlay is switched on and given a fixed fill, so that this item differs from the one
    // before it, which has a caption instead.
    wheel.cooldown.SetEnabled(true);
    wheel.cooldown.fillAmount = 0.6f;
    kit::Marker(wheel.object);
    kit::AmountPill(items, {.text = Coins(LARGEST_AMOUNT), .size = {340, 80}});
}

void BuildReward(SceneObject& root) {
    SceneObject& body = OverTheFarm(root, {.title = "Reward!", .tone = Tone::RED, .rays = true, .confetti = true}).body;
    kit::Showcase(body, {.art = "products/coins_large"});
    kit::AmountPill(body, {.text = Coins(48250)});
    kit::Paragraph(body,
                   "Your hens " + kit::Emphasised("kept laying") + " while you were away, and sold every last egg.");
    SceneObject& buttons = kit::Row(body);
    kit::Button(buttons, {.label = "Collect"});
    kit::VideoButton(buttons, {.label = "3X"});
}

void BuildList(SceneObject& root) {
    SceneObject& body = OverTheFarm(root, {.title = "Shop", .form = kit::DialogForm::TAB}).body;
    kit::TabStrip(
        body, {{.label = "Offers", .icon = "icons/gift"}, {.label = "Coins", .icon = "icons/coin"}, {.label = "Cash"}})
        .tabs.front()
        .selected.SetActive(true);

    SceneObject& list = kit::ScrollList(body).content;
    for (const Tone tone : {Tone::GOLD, Tone::TEAL, Tone::PINK, Tone::GREEN, Tone::PURPLE}) {
        const kit::ListRowParts row = kit::ListRow(list.AddChild("Row"), {.icon = "hen/egg_green",
                                                                          .title = "Green Egg",
                                                                          .text = "Hardly ever gets stressed.",
                                                                          .tone = tone,
                                                                          .footerHeight = 32});
        // The offset of 90 is half the chip's width of 180, which brings its left edge to that of
        // the footer. Its height of 32 matches footerHeight above.
        kit::Chip(row.footer, {.text = "Lays every 5 s",
                               .icon = "icons/clock",
                               .light = true,
                               .size = {180, 32},
                               .at = {90, 0},
                               .anchor = Anchor::LEFT});
        kit::PriceButton(row.slot, {.label = Coins(8000)});
        // Replaces the picture the row was built with, so this has to come after ListRow. The
        // other three tones keep theirs.
        if (tone == Tone::TEAL) row.card.sprite = Sprite("ui/card_gold");
        if (tone == Tone::PINK) row.card.sprite = Sprite("ui/card_locked");
    }
    kit::ListRow(list.AddChild("Row"), {.icon = "icons/trophy", .title = "The last row"});
}

void BuildParticles(SceneObject& root) {
    namespace Particles = kit::Particles;
    kit::Picture(root.Stretch(), {.art = "backgrounds/room_0"});
    const std::vector presets{Particles::Coins(),        Particles::Cash(),       Particles::Confetti(20),
                              Particles::Sparkle(),      Particles::Stars(),      Particles::Puff(),
                              Particles::Feathers(),     Particles::Ring(),       Particles::Twinkles({120, 120}, 8),
                              Particles::MetalShimmer(), Particles::GemShimmer(), Particles::DiamondShimmer()};
    Vec2 place{-230, 400};
    for (const ParticleSettings& preset : presets) {
        kit::Emitter(root, "Preset", preset, place);
        // Fills three columns from the left: x goes -230, 0, 230, then back to -230 and 290 lower.
        // The twelve presets take four rows, at y 400, 110, -180 and -470; a thirteenth would land
        // at -760.
        place = place.x < 230 ? place + Vec2{230, 0} : Vec2{-230, place.y - 290};
    }
}

}  // namespace

std::vector<Template> KitSheets() {
    return {{"kit-buttons", BuildButtons},
            {"kit-reward", BuildReward},
            {"kit-list", BuildList},
            {"kit-particles", BuildParticles}};
}

}  // namespace henvale
