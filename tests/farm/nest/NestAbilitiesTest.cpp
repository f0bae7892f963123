/*
 * Boosts and mutates hens in a driven game and compares their laying interval, stress, colour and
 * accessories with those of a plain hen. The temporary boosts depend on static flags in
 * DailyQuestManager and ItemSlotCalculations, which the tests set by hand before starting an
 * ability on nest 0. Clearing the flags is what ends the boosts, while mutations belong to the hen
 * and outlive both the flags and a restart. Expected values come from the item tables where
 * possible, so retuning a factor does not break the tests.
 */
#include <gmock/gmock.h>

#include "core/controller/GameController.h"

#include "farm/nest/ItemSpriteBehaviour.h"
#include "farm/nest/NestSupport.h"
#include "platform/graphics/Image.h"
#include "progression/daily/DailyQuestManager.h"

namespace henvale {
namespace {

using Effect = AbilityData::Effect;
using enum MutationData::MutationType;

// Touches nest 0 alone and leaves the static running flags to the caller.
void Use(const Driver& game, Effect effect, int multiplier = 1) {
    const AbilityData ability{.effect = effect, .effectMultiplier = multiplier};
    NestOf(game, 0).StartAbilityBoost(&ability);
}

// The mutation's id doubles as its index here, so ids must match row positions in the table.
float FactorOf(MutationData::MutationType type) {
    return ItemDatabase::Get().mutationTypes[MutationIdOf(type)].effectFactor;
}

TEST(NestAbilities, LayingBoostsMultiplyAndTheAbilityEndsWithItsFlag) {
    Driver game{Farm().WithHen(0)};
    ItemSlotBehaviour& nest = NestOf(game, 0);
    // Calculated afresh at each call, so it follows flags changed in between.
    const auto interval = [&] { return nest.isc.CalculateLayEggSpeed(game.Slot(0)); };
    const float plain = interval();

    nest.Mutate(MutationIdOf(HATCH_SPEED));
    DailyQuestManager::HATCH_SPEED_REWARD_ACTIVE = true;
    ItemSlotCalculations::LAY_EGG_ABILITY_BOOST_RUNNING = true;
    Use(game, Effect::HATCH_SPEED, 3);
    Use(game, Effect::HATCH_SPEED, 7);
    // Mutation, first ability and daily reward multiply: with a mutation factor f the interval
    // shrinks by 3 * 1.5 * f = 4.5f. Had the second ability replaced the first, it would be 10.5f.
    EXPECT_FLOAT_EQ(interval(), plain / (FactorOf(HATCH_SPEED) * 3 * 1.5f)) << "the first ability stays";

    DailyQuestManager::HATCH_SPEED_REWARD_ACTIVE = false;
    ItemSlotCalculations::ResetAbilityBoosts();
    // The nest needs some frames to react to the cleared flags. The mutation is then the one
    // factor left.
    game.Wait(0.3s);
    EXPECT_FLOAT_EQ(interval(), plain / FactorOf(HATCH_SPEED));
}

TEST(NestAbilities, TheDailyRewardAlsoEndsInRoomsThatAreNotShown) {
    Driver game{Farm().WithRooms(2).WithHen(0, ChickType::WHITE, 1)};
    DailyQuestManager::HATCH_SPEED_REWARD_ACTIVE = true;
    NestOf(game, 0, 1).UpdateUI(false);
    DailyQuestManager::HATCH_SPEED_REWARD_ACTIVE = false;
    // Six plain intervals give six eggs. A hen that kept the 1.5 times speed would lay about nine
    // in the same time.
    game.Wait(game.Slot(0, 1).GetLayEggSpeed() * 6);
    EXPECT_EQ(PileSize(), 6);
}

TEST(NestAbilities, NoStressDisarmsTapsAndRoastMutations) {
    Driver game{Farm().WithHen(0)};
    game.Wait(2s);
    ItemSlotCalculations::NO_STRESS_ABILITY_BOOST_RUNNING = true;
    Use(game, Effect::DESTRESS);
    // Eight requests for a roast leave the hen in her nest with a single mutation, whose id is 0.
    for (int i = 0; i < 8; ++i) NestOf(game, 0).Mutate(MutationIdOf(ROAST));

    EXPECT_EQ(HenOf(game, 0).stressProgress, 0);
    const std::vector<Mutation>& mutations = game.Slot(0).item()->mutations;
    ASSERT_EQ(mutations.size(), 1U);
    EXPECT_EQ(mutations[0].mutationId, 0);
}

TEST(NestAbilities, AGoldenRoastNeedsNoTouch) {
    Driver game{Farm().WithHen(0)};
    Use(game, Effect::GOLDEN_ROAST);
    // No tap or press comes before this; the hen has to leave the nest on her own within the
    // limit.
    game.WaitUntil([&] { return game.Slot(0).isEmpty; }, 1.5s);
    ASSERT_EQ(PileSize(), 1);
    EXPECT_TRUE(PlayView::physEggs->front()->IsGoldenRoast());
}

TEST(NestAbilities, MutationsShowAndWorkAfterARestart) {
    Driver game{Farm().WithHen(0, ChickType::BLUE)};
    const float calmStress = NestOf(game, 0).isc.CalculateStressAmount(0.1f, game.Slot(0));
    // The repeated RELAXED must divide the stress once, not twice, and the restart proves that the
    // mutations come back from the save.
    for (const auto type : {RELAXED, RELAXED, SLEEPY}) NestOf(game, 0).Mutate(MutationIdOf(type));
    game.Restart();
    game.Wait(0.3s);

    const ItemSlotBehaviour& nest = NestOf(game, 0);
    EXPECT_FLOAT_EQ(nest.isc.CalculateStressAmount(0.1f, game.Slot(0)), calmStress / FactorOf(RELAXED))
        << "a repeat adds nothing";
    EXPECT_FLOAT_EQ(nest.currentSprite->chickSpriteRenderer->material.value,
                    game.Slot(0).item()->type->hsvColor.value * 0.7f);
    // The headlamp comes with SLEEPY, as the next test shows, and the garland with RELAXED.
    // Feelers belong to neither.
    EXPECT_TRUE(game.Find("Nest0/Garland") && game.Find("Nest0/Headlamp") && !game.Find("Nest0/Feelers"));
}

TEST(NestAbilities, AHenMutatedAgainAndAgainKeepsHerColourAndHerComb) {
    Driver game{Farm().WithHen(0, ChickType::RUBY)};
    for (int i = 0; i < 12; ++i) NestOf(game, 0).Mutate(MutationIdOf(SLEEPY));
    game.Wait(0.3s);
    // Twelve calls end at the same 0.7 of the type's colour value as three do, so the darkening
    // has a floor.
    EXPECT_FLOAT_EQ(NestOf(game, 0).currentSprite->chickSpriteRenderer->material.value,
                    game.Slot(0).item()->type->hsvColor.value * 0.7f)
        << "no darker than three mutations make her";
    EXPECT_TRUE(game.Find("Nest0/Headlamp") && game.Find("Nest0/Comb")) << "awake, and dressed for it";
}

TEST(NestAbilities, StressStillDrainsAtTheHighestRecoveryLevels) {
    Driver game{Farm().WithHen(0)};
    for (UpgradeItem& upgrade : game.State().upgrades) upgrade.currentLevel = 200;
    // The boosts are stored values, so raised levels count only after this call.
    game.Controller().RecalculateBoosts();
    ASSERT_LE(game.Controller().CalculatedStressBoost(), 0.1001f);
    EXPECT_FLOAT_EQ(ItemSlotCalculations::CalculateNoTapStressDecreaseAmount(), 120);
    // A plain tenth of 0.0115 would be 0.00115, so at this boost the amount does not simply scale
    // down with it.
    EXPECT_FLOAT_EQ(NestOf(game, 0).isc.CalculateStressAmount(0.0115f, game.Slot(0)), 0.004f);
}

}  // namespace
}  // namespace henvale
