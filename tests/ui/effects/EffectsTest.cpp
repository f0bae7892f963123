/*
 * Tests the visual effects by letting simulated time pass and reading positions, scales and
 * colours at chosen moments. Some tests call the effect controller, others build a small object
 * with one effect component on it. Handles turn false when their object is destroyed, which is how
 * the tests see that an effect cleans up after itself. The exact waits matter, as many expected
 * values are points along a running tween.
 */
#include <gmock/gmock.h>

#include "platform/graphics/BeforeDraw.h"
#include "platform/graphics/MaskedGlow.h"
#include "platform/graphics/TrailRenderer.h"
#include "templates/kit/Kit.h"
#include "ui/UiScene.h"
#include "ui/effects/EffectController.h"
#include "ui/effects/ImageEffectHandler.h"
#include "ui/effects/TextWriteInEffect.h"
#include "ui/effects/TrailRendererColorChanger.h"
#include "ui/effects/TransformEffectHandler.h"

namespace henvale {

namespace {

using testing::IsEmpty;
using testing::SizeIs;

struct Effects : testing::Test, UiScene {
    EffectController& effects = *EffectController::Instance();
};

TEST_F(Effects, ParticlesAreMadeOnlyOnTheScreenAndEndThemselves) {
    // The corner itself still counts as on the screen, while a hundredth of a unit beyond it gives
    // no particles.
    const Vec2 corner = Camera::ScreenToWorld(Screen::Size());
    EXPECT_EQ(effects.SpawnParticles(effects.coinParticles, corner + Vec2{0.01f, 0}), nullptr);

    const Handle<SceneObject> shower = effects.SpawnParticles(effects.coinParticles, corner, Layers::FOREGROUND);
    ASSERT_TRUE(shower);
    EXPECT_EQ(shower->SortingLayer(), Layers::FOREGROUND);
    Wait(1.5);
    EXPECT_FALSE(shower);
}

TEST_F(Effects, TouchEffectsAppearUnderTheFingerOrElseInTheCentre) {
    // Before the first touch the position is zero, the centre of the world.
    EXPECT_EQ(EffectController::GetTouchPosition(), Vec2{});
    Tap({200, 320});
    effects.BuyEffect();
    EXPECT_EQ(Scene::Find("BuyBurst(Clone)")->ScreenPosition(), (Vec2{200, 320}));
}

TEST_F(Effects, FlyingMoneyReachesItsCounterAndChimes) {
    SceneObject& counter = Build([](SceneObject& root) { root.Pin(Anchor::TOP_LEFT, {}, {60, 60}); });
    // The flight finds its counter by this name, so it has to be set before the coin is spawned.
    counter.name = SOFT_CURRENCY_TARGET;
    const SceneObject& anchor = Build([](SceneObject&) {});
    const Handle<SceneObject> coin = effects.SpawnParticles(CurrencyParticleTemplates().front(), anchor);
    ASSERT_TRUE(coin);

    Vec2 lastSeen;
    // The position is noted on each frame because it cannot be read once the coin is gone. The
    // limit of 120 frames ends the loop if the coin never lands.
    for (int frame = 0; coin && frame < 120; ++frame, Frames()) lastSeen = coin->ScreenPosition();
    EXPECT_FALSE(coin);
    EXPECT_LT((lastSeen - counter.ScreenRect().Centre()).Length(), 60);
    // Only the first eight characters of the id are compared, so another clip of the same sound
    // would count as well.
    EXPECT_THAT(SourcesPlaying(Sound("coinCollect")->clips.front().Id().substr(0, 8)), SizeIs(1));
}

TEST_F(Effects, AChainOfExplosionsIsHeardOnceInATenthOfASecond) {
    const auto heard = [this] {
        // Earlier sounds are stopped first, so the number returned belongs to this explosion
        // alone.
        for (AudioSource* source : SourcesPlaying("")) source->Stop();
        effects.PlayChickenExplosionSFX(false);
        return SourcesPlaying("").size();
    };
    EXPECT_EQ(heard(), 2);
    Wait(0.05);
    EXPECT_EQ(heard(), 0);
    // By now 0.15 seconds have passed since the explosion that was heard, which is beyond the
    // tenth.
    Wait(0.1);
    EXPECT_EQ(heard(), 2);
}

TEST_F(Effects, TheTrailIsGoldenDuringABoostAndThenAsItWas) {
    effects.SetTouchTrailsEnabled(true);
    const auto& trail = *Scene::FindComponent<TrailRenderer>();
    // This is a copy, while trail is a reference to the live component, so the two can be compared
    // after the boost.
    const Gradient original = trail.gradient;

    effects.OnTemporaryProfitBoostActive();
    EXPECT_EQ(trail.gradient.Evaluate(0), EffectController::COLOR_GOLDEN);
    EXPECT_EQ(trail.gradient.Evaluate(1), EffectController::COLOR_GOLDEN_LIGHT_BROWN);
    effects.OnTemporaryProfitBoostInactive();
    EXPECT_EQ(trail.gradient, original);

    // An index out of range is logged and leaves the gradient alone.
    Scene::FindComponent<TrailRendererColorChanger>()->SetColorKey({}, 2);
    EXPECT_EQ(trail.gradient, original);
    EXPECT_EQ(log.Count("invalid colorKeyIndex: 2"), 1);
}

TEST_F(Effects, AButtonGetsOneGlowWhichStaysOffOnceEnded) {
    const kit::ButtonParts button = kit::Button(Build([](SceneObject&) {}), {});
    const auto shining = [&] {
        Wait(0.5);
        // The work due before drawing is run by hand, so that the glow is up to date when it is
        // counted.
        BeforeDraw::RunAll();
        return button.object.GetAllInChildren<MaskedGlow>();
    };
    effects.StartMaskedGlow(&button.face);
    effects.StartMaskedGlow(&button.face);
    ASSERT_THAT(shining(), SizeIs(1));
    EXPECT_EQ(shining().front()->sprite, button.face.sprite);

    effects.EndMaskedGlow(&button.face);
    // Switching the button off and on again must not bring back a glow that was ended.
    button.object.SetActive(false);
    button.object.SetActive(true);
    EXPECT_THAT(shining(), IsEmpty());

    // A glow made outside a button has no parent to shine on, so it logs an error and stays
    // inactive.
    EXPECT_FALSE(Instantiate(effects.maskedGlow).IsActive());
    EXPECT_THAT(log.Errors(), testing::ElementsAre("did not find masked glow parent or parents parent"));
}

TEST_F(Effects, ThePopUpTextGrowsFadesAndGoes) {
    effects.SmallToLargeTextEffect("New room!");
    const Handle<Text> text = Scene::FindComponent<Text>();
    Wait(0.6);
    EXPECT_EQ(text->GetText(), "New room!");
    EXPECT_GE(text->fontSize, 90);
    EXPECT_LT(text->color.a, 1);
    Wait(1);
    EXPECT_FALSE(text);
}

TEST_F(Effects, TweensHoldThroughTheirDelayAndEndInPlaceEvenWhenInterrupted) {
    SceneObject& object = Build([](SceneObject& root) {
        root.Add<Image>();
        root.Add<ImageEffectHandler>().effectDataImageColor = ImageEffectData{.duration = 1};
        auto& handler = root.Add<TransformEffectHandler>();
        handler.delay = 0.2f;
        handler.effectDataScale.emplace().duration = 1;
        handler.effectDataAnchor.emplace().duration = 1;
        // The offset is added to the resting anchor of 0.5, so the slide starts at 1.5.
        handler.effectDataAnchor->anchorOffsetStart = {1, 0};
    });
    Wait(0.1);
    EXPECT_EQ(object.scale, Vec2{});
    Wait(0.6);
    // At 0.7 seconds the scale, held back by 0.2, is halfway at 0.5, and the anchor is halfway
    // from 1.5 to 0.5. The image has no delay and has reached 0.7.
    EXPECT_NEAR(object.scale.x, 0.5f, 0.02f);
    EXPECT_NEAR(object.anchorMax.x, 1, 0.02f);
    EXPECT_NEAR(object.Get<Image>()->color.a, 0.7f, 0.02f);

    object.SetActive(false);
    object.SetActive(true);
    // The restart begins at 1.5 again. Had the interrupted place of about 1 been taken for the
    // resting one, it would begin near 2.
    EXPECT_EQ(object.anchorMin.x, 1.5f);
    Wait(1.3);
    EXPECT_EQ(object.scale, (Vec2{1, 1}));
    EXPECT_EQ(object.anchorMin, Anchor::CENTRE);
    EXPECT_EQ(object.Get<Image>()->color.a, 1);
}

TEST_F(Effects, ABounceReturnsToTheRestingScale) {
    SceneObject& object = Build([](SceneObject& root) {
        root.scale = {2, 2};
        kit::Bounce(root, 1.5f, 1);
    });
    Wait(1);
    object.Get<TransformBounce>()->BounceOnce();
    Wait(0.3);
    EXPECT_NEAR(object.scale.x, 3, 0.02f);
    // The second bounce begins at the peak of the first, 2 times 1.5. It must still return to 2
    // and not take 3 for the resting scale.
    object.Get<TransformBounce>()->BounceOnce();
    Wait(1.1);
    EXPECT_EQ(object.scale, (Vec2{2, 2}));
}

TEST_F(Effects, TypingCountsLettersAndNotTags) {
    SceneObject& label = Build([](SceneObject& root) {
        root.Add<Text>(kit::Emphasised("0123456789"));
        root.Add<TextWriteInEffect>().playOnAwake = true;
    });
    Wait(0.45);
    EXPECT_EQ(label.Get<Text>()->maxVisibleCharacters, 5);
    Wait(0.45);
    // Ten letters are done within 0.9 seconds. If the tags were counted as well, typing would
    // still be going on.
    EXPECT_EQ(label.Get<Text>()->maxVisibleCharacters, Text::ALL_CHARACTERS);
}

}  // namespace

}  // namespace henvale
