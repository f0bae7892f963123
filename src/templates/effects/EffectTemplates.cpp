/*
 * Supplies the effects that play over the screen. The flash is built at once as a child of the
 * effect controller, while the trail, pop-up text, glow and bursts are stored as templates, whose
 * builders run when a copy is made. The flying currency particles are returned as a separate list,
 * since they are looked up by name. Most moving parts are driven by animation graphs that find
 * their child objects by name, so a renamed child needs its clip changed too.
 */
#include "templates/effects/EffectTemplates.h"

#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/MaskedGlow.h"
#include "platform/graphics/TrailRenderer.h"
#include "templates/kit/Kit.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/AmtParticleBehaviour.h"
#include "ui/effects/AnimateTextSmallToLarge.h"
#include "ui/effects/EffectController.h"
#include "ui/effects/ImageMaskedGlow.h"
#include "ui/effects/TouchTrailBehaviour.h"
#include "ui/effects/TrailRendererColorChanger.h"
#include "ui/widgets/ScreenSpaceMovement.h"

namespace henvale {

namespace {

/// Gentle, since the mini-games flash several times a second.
SceneObject& AddScreenFlash(SceneObject& parent) {
    // A trigger shows the light at a quarter of full strength and fades it out within 0.2 s. The
    // second clip is the resting state, which keeps the full-screen image switched off between
    // flashes. The graph is static, so it is built once and shared.
    static const auto graph =
        TriggerGraph("Flash", Clip().Active("Light", 1).Alpha("Light", {{0, 0.25f}, {0.2f, 0, Ease::OUT}}),
                     Clip().Active("Light", 0));
    SceneObject& flash = parent.AddChild("ScreenFlash").Stretch();
    flash.AddChild("Light").Stretch().Add<Image>(Sprite{}, kit::Palette::CREAM);
    flash.Add<Animator>(graph, Animator::Posing::COSMETIC);
    return flash;
}

void BuildTouchTrail(SceneObject& root) {
    root.SetSortingLayer(Layers::TOP);
    root.Add<TrailRenderer>().gradient = Gradient::Between(Color{}.WithAlpha(0.85f), Color::Hex(0xA3E2FF, 0));
    root.Add<TrailRendererColorChanger>();
    root.Add<TouchTrailBehaviour>();
}

/// A message on a dark plate, so that it reads over a dialog's pictures as well as over the farm, and no wider than the
/// room between the side columns.
void BuildPopUpText(SceneObject& root) {
    constexpr Vec2 PLATE_SIZE{520, 104};
    root.SetSortingLayer(Layers::TOP);
    root.Place({0, 160});
    auto& effect = root.Add<AnimateTextSmallToLarge>();
    effect.backing = kit::Picture(root, {.name = "Plate", .art = "ui/pill", .color = INK, .size = PLATE_SIZE});
    effect.backingAlpha = 0.92f;
    // The text is smaller than the plate by 56 and 20, giving 464 by 84, so it keeps a margin of
    // 28 at each side and 10 above and below.
    effect.textToAnimate = kit::Floating(
        kit::Label(root, {.name = "PopUpText", .style = kit::Type::AMOUNT, .size = PLATE_SIZE - Vec2{56, 20}}));
    kit::Emitter(root, "Stars", kit::Particles::Stars(12));
}

void BuildMaskedGlow(SceneObject& root) {
    static const auto graph = FlagGraph("Visible", {.off = Clip().Active("Sheen", 0), .on = Clip().Active("Sheen", 1)});
    kit::Unmanaged(root);
    root.AddChild("Sheen").Stretch().Add<MaskedGlow>();
    root.Add<Animator>(graph, Animator::Posing::COSMETIC);
    root.Add<ImageMaskedGlow>();
}

// The builder runs long after this call returns. It copies the pointers, not the characters, so
// `art`, `target` and `sound` must point to text that lives as long as the template, such as
// string literals.
Template CurrencyParticle(std::string name, const char* art, const char* target, const char* sound) {
    const auto build = [=](SceneObject& root) {
        root.SetSortingLayer(Layers::TOP);
        ParticleSettings wake = kit::Particles::Twinkles({30, 30}, 14);
        wake.size = {12, 24};
        wake.lifetime = 0.35f;
        // In screen space the twinkles stay where they were shed and form a wake, instead of
        // travelling with the money.
        wake.space = ParticleSettings::Space::SCREEN;
        root.Add<ParticleSystem>(std::move(wake));
        kit::PopIn(kit::Picture(root, {.name = "Money", .art = art, .size = {54, 54}}).Object());

        // It swings out to one side or the other, then gathers speed towards the counter.
        auto& mover = root.Add<ScreenSpaceMovement>();
        mover.moveCurveHorizontal = Curve::Between(0, 1, Ease::IN);
        mover.moveCurveVertical = Curve::Between(0, 1, Ease::IN);
        mover.randomizeMoveOffsetHorizontal = true;
        // The sideways swing lies between these two curves and peaks at 35% of the flight: a path
        // halfway between them is (-110 + 220) / 2 = 55 off course there. Both curves must end at
        // 0, or the particle would miss its counter.
        mover.moveOffsetHorizontalMin = {{0, 0}, {0.35f, -110, Ease::OUT}, {1, 0}};
        mover.moveOffsetHorizontalMax = {{0, 0}, {0.35f, 220, Ease::OUT}, {1, 0}};

        auto& flight = root.Add<AmtParticleBehaviour>();
        flight.lifeTime = 0.75f;
        // Varies the flight time, so that particles launched together don't all land at once.
        flight.lifeTimeRandomizationAmt = 0.15f;
        flight.targetName = target;
        flight.collectEndSound = Sound(sound);
    };
    return {std::move(name), build};
}

// These controller fields hold a single clip, not a whole sound event, so further clips listed for
// the event are not used here.
AudioClip ClipOf(std::string_view event) {
    return FirstClipOf(Sound(event));
}

}  // namespace

void AddEffectController(SceneObject& screen) {
    SceneObject& object = screen.AddChild("EffectController").Stretch();
    object.SetSortingLayer(Layers::TOP);

    auto& effects = object.Add<EffectController>();
    effects.screenFlashOverlay = AddScreenFlash(object);
    effects.touchTrails = {"TouchTrail", BuildTouchTrail};
    effects.smallToLargeText = {"SmallToLargeText", BuildPopUpText};
    effects.maskedGlow = {"MaskedGlow", BuildMaskedGlow};
    effects.moneyDemoParticle =
        kit::Burst("BuyBurst", {kit::Particles::Ring(), kit::Particles::Stars(), kit::Particles::Sparkle()});
    effects.coinParticles = kit::Burst("CoinShower", {kit::Particles::Coins(), kit::Particles::Sparkle()});

    effects.smallToLargeTextSound = ClipOf("popUpText");
    effects.moneyDemoSound = ClipOf("purchase");
    effects.upgradeBuySound = ClipOf("upgradeBuy");
    effects.noMoneySound = ClipOf("noMoney");
    effects.abilityGainedSound = ClipOf("abilityGained");
    effects.explosion = ClipOf("explosion");
    effects.chickBakaak = ClipOf("chickBakaak");
    effects.coinSound = ClipOf("coin");
}

// Prestige money has no counter of its own here: it flies to the soft currency's icon, with the
// hard currency's sound.
std::vector<Template> CurrencyParticleTemplates() {
    return {CurrencyParticle("SoftCurrencyParticle", "icons/coin", SOFT_CURRENCY_TARGET, "coinCollect"),
            CurrencyParticle("HardCurrencyParticle", "icons/cash", HARD_CURRENCY_TARGET, "gemCollect"),
            CurrencyParticle("PrestigeCurrencyParticle", "icons/prestige", SOFT_CURRENCY_TARGET, "gemCollect")};
}

}  // namespace henvale
