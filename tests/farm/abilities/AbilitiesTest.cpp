/*
 * Uses abilities through their buttons in a driven game and checks their effects, their remaining
 * charges and whether the buttons can be pressed. The helpers at the top go from an effect to its
 * table row, button and saved charges. Where the shipped table does not offer a situation, a test
 * edits a copy and sets the manager up again with it before tapping.
 */
#include <gmock/gmock.h>

#include "core/data/ItemDatabase.h"
#include "drive/Driver.h"
#include "farm/abilities/AbilityEffects.h"
#include "farm/abilities/AbilityItem.h"
#include "farm/abilities/AbilityManager.h"
#include "platform/controls/Button.h"
#include "progression/tutorial/QuestLine.h"
#include "progression/tutorial/TutorialTable.h"
#include "support/Farm.h"
#include "support/Pile.h"

namespace henvale {
namespace {

using Area = AbilityData::EffectArea;
using Effect = AbilityData::Effect;

// The table needs a row with this effect. If several share it, the first one counts.
int IdOf(Effect effect) {
    return std::ranges::find(ItemDatabase::Get().abilityTypes, effect, &AbilityData::effect)->abilityId;
}

std::string ButtonOf(Effect effect) {
    return "AbilityButton_" + std::string(EnumName(effect));
}

// Looks the ability up in the saved list, where one that has been used up is still expected to be
// found, with 0 items.
int Charges(const Driver& game, Effect effect) {
    return std::ranges::find(game.State().abilitySaveData->abilities, IdOf(effect), &Ability::abilityId)->numberOfItems;
}

bool CanPress(const Driver& game, Effect effect) {
    return game.Get<Button>(ButtonOf(effect)).interactable;
}

// The wait comes before the tap, so that the buttons can settle after a start or an earlier step.
void Use(Driver& game, Effect effect) {
    game.Wait(0.5s);
    game.Tap(ButtonOf(effect));
}

/// Runs the manager on a table whose abilities have been edited.
struct EditedTable {
    // The id serves as the index into the table. The manager is handed the address of this
    // object's own table, so keep the object in scope while the game is driven with it.
    EditedTable(const Driver& game, Effect effect, const std::function<void(AbilityData&)>& edit) {
        edit(table.abilityTypes.at(IdOf(effect)));
        AbilityManager::Instance()->SetupLoadedGame(game.Controller().gameState, &table);
    }

    // A copy, so an edit does not reach the shared table that the helpers read. It is filled
    // before the constructor's body runs, although it is declared below it.
    ItemDatabase table = ItemDatabase::Get();
};

TEST(Abilities, ATimedOneKeepsItsLastButtonUntilItEnds) {
    for (const Effect effect : {Effect::HATCH_SPEED, Effect::DESTRESS, Effect::PROFIT_BOOST}) {
        SCOPED_TRACE(ButtonOf(effect));
        Driver game{Farm().WithHen(0).WithAbility(IdOf(effect)).WithAbility(IdOf(Effect::RANDOM))};
        Use(game, effect);
        // The effect has to outlast these 25 seconds and end within the 10 that follow, so its
        // length may lie anywhere between 25 and about 35 seconds.
        game.Wait(25s);
        EXPECT_TRUE(AbilityEffects::IsRunning(effect));
        EXPECT_EQ(Charges(game, effect), 0);
        EXPECT_FALSE(CanPress(game, effect));
        // The random one still has its charge. It is blocked just because another ability is
        // running.
        EXPECT_FALSE(CanPress(game, Effect::RANDOM));

        game.Wait(10s);
        EXPECT_FALSE(AbilityEffects::IsRunning(effect));
        EXPECT_EQ(game.Find(ButtonOf(effect)), nullptr);
        EXPECT_TRUE(CanPress(game, Effect::RANDOM));
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
    }
}

TEST(Abilities, TheProfitBoostSellsThePileBeforeItEnds) {
    Driver game{Farm().WithHen(0).WithAbility(IdOf(Effect::PROFIT_BOOST))};
    Use(game, Effect::PROFIT_BOOST);
    game.WaitUntil([] { return !AbilityEffects::IsRunning(Effect::PROFIT_BOOST); }, 40s);
    const int sold = game.State().statistics.lifetimeEggsSold;
    EXPECT_GT(sold, 0);
    // The farm starts without money, so all of it comes from sales. A single egg sold at its plain
    // price would break the equation: 10 white eggs have to bring exactly 30 times the value of
    // one.
    EXPECT_FLOAT_EQ(game.Money(), 3 * static_cast<float>(sold) * EggValueOf(ChickType::WHITE));
}

TEST(Abilities, InstantOnesCookMutateAndRoast) {
    Driver game{Farm()
                    .WithRooms(2)
                    .WithHens(3)
                    .WithAbility(IdOf(Effect::OMELETTE), 2)
                    .WithAbility(IdOf(Effect::MUTATION), 2)
                    .WithAbility(IdOf(Effect::GOLDEN_ROAST))};
    game.Wait(0.3s);
    // There is a charge, but no egg to cook yet, and that alone has to disable the button.
    EXPECT_FALSE(CanPress(game, Effect::OMELETTE));
    // The egg lies in the second room while the first one is shown, so cooking has to reach beyond
    // the room in view.
    const PhysEggBehaviour& egg = Lay({.room = 1});
    game.Wait(1s);
    Use(game, Effect::OMELETTE);
    game.Wait(2s);
    EXPECT_TRUE(egg.IsAnOmelette());

    Use(game, Effect::MUTATION);
    game.Wait(4s);
    // One of two charges is left. This also sets up the check at the end, where the same button is
    // disabled for want of hens and not of charges.
    EXPECT_TRUE(CanPress(game, Effect::MUTATION));
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_TRUE(game.Slot(slot).isEmpty || !game.Slot(slot).item()->mutations.empty());

    Use(game, Effect::GOLDEN_ROAST);
    game.Wait(3s);
    EXPECT_EQ(game.State().rooms[0].OccupiedSlotCount(), 0);
    EXPECT_TRUE(PlayView::physEggs->back()->IsGoldenRoast());
    EXPECT_FALSE(CanPress(game, Effect::MUTATION)) << "in a room without hens";
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(Abilities, ThoseThatSayTheirNameOnUseGoByItInRewardsAndLessons) {
    const auto& lines = TutorialTable::Get().lines;
    const struct {
        Effect effect;
        std::optional<QuestLine::Index> lesson;
    } cases[] = {{Effect::HATCH_SPEED, QuestLine::ABILITY_HATCH_SPEED},
                 {Effect::PROFIT_BOOST, QuestLine::ABILITY_PROFITS},
                 {Effect::MUTATION, QuestLine::ABILITY_MASS_MUTATION},
                 {Effect::OMELETTE, std::nullopt}};
    for (const auto& [effect, lesson] : cases) {
        SCOPED_TRACE(ButtonOf(effect));
        const std::string& name = ItemDatabase::Get().abilityTypes.at(IdOf(effect)).title;
        Driver game{Farm().WithHens(3).WithAbility(IdOf(effect))};
        // The omelette ability cannot be pressed without an egg, so each case gets one.
        Lay();
        Use(game, effect);
        game.Wait(0.3s);
        EXPECT_THAT(game.TextOf("AbilityName"), testing::StartsWith(name));
        // The omelette has no lesson, so only the name shown on use is compared for it.
        if (lesson) {
            EXPECT_THAT(lines.at(*lesson).front().title, testing::StartsWith(name));
        }
    }
}

TEST(Abilities, TheRandomOneSpendsItsOwnChargeOnWhatTheRoomsAllow) {
    Driver game{Farm().WithHen(0).WithAbility(IdOf(Effect::RANDOM), 2)};
    // The draw is random, so it is repeated to give a forbidden result a good chance to turn up.
    // With just the first room owned, only abilities that are unlocked from room 0 may come.
    for (int draw = 0; draw < 50; ++draw) {
        const AbilityData& drawn = *AbilityManager::Instance()->GetRandomAbilityData();
        EXPECT_EQ(drawn.lockedUntilThisRoomIndex, 0);
        EXPECT_NE(drawn.effect, Effect::RANDOM);
    }
    Use(game, Effect::RANDOM);
    EXPECT_EQ(Charges(game, Effect::RANDOM), 1);
    EXPECT_TRUE(AbilityEffects::IsRunning(Effect::RANDOM));
    // The drawn ability may be a timed one, so its whole run has to fit into this limit before the
    // button comes back.
    game.WaitUntil([&] { return CanPress(game, Effect::RANDOM); }, 40s);
}

TEST(Abilities, OneThatCannotTakeEffectKeepsItsChargeAndItsButton) {
    const std::pair<Effect, Area> cases[] = {{Effect::CHICKEN_UPGRADE, Area::THIS_ROOM},
                                             {Effect::HATCH_SPEED, Area::ALL_ROOMS},
                                             {Effect::DESTRESS, Area::SINGLE_RANDOM_CHICKEN},
                                             {Effect::GOLDEN_ROAST, Area::SINGLE_RANDOM_CHICKEN}};
    // One game serves all the cases, because a charge that is never spent leaves the same button
    // in place for the next one.
    Driver game{Farm().WithHen(0).WithAbility(IdOf(Effect::HATCH_SPEED))};
    for (const auto& entry : cases) {
        // Only the copied row changes its effect and area. IdOf reads the shared table, so it
        // still finds the row under HATCH_SPEED.
        const EditedTable edited(game, Effect::HATCH_SPEED,
                                 [&](AbilityData& data) { std::tie(data.effect, data.effectArea) = entry; });
        Use(game, Effect::HATCH_SPEED);
        EXPECT_EQ(Charges(game, Effect::HATCH_SPEED), 1);
        EXPECT_TRUE(CanPress(game, Effect::HATCH_SPEED));
        EXPECT_FALSE(AbilityEffects::IsRunning(Effect::RANDOM));
    }
}

TEST(Abilities, ADrawWithNothingToGiveGivesNothing) {
    // The next special egg is a red one, which holds a drawn ability.
    Driver game{Farm().WithHen(0).WithMoney(100).WithAbility(IdOf(Effect::RANDOM)).With([](GameState& state) {
        state.specialEggLastSpawnedIndex = 1;
    })};
    ItemDatabase table = ItemDatabase::Get();
    // With each row barred from random results, both the random ability and the ability reward
    // have nothing to choose from.
    for (AbilityData& ability : table.abilityTypes) ability.allowAsRandomResult = false;
    AbilityManager::Instance()->SetupLoadedGame(game.Controller().gameState, &table);

    Use(game, Effect::RANDOM);
    EXPECT_EQ(Charges(game, Effect::RANDOM), 1);
    EXPECT_TRUE(CanPress(game, Effect::RANDOM));
    EXPECT_EQ(GameEconomy::BasicAbilityReward(1), nullptr);

    // Shortens the delay so that the special egg turns up during the test.
    game.Controller().economy.specialEggSpawnDelay = 2;
    game.WaitFor("#SpecialEggButton");
    game.Wait(0.4s);
    game.Tap("#SpecialEggButton");
    game.Wait(2s);
    // The tapped egg goes away, but no empty reward dialog may open and no charge may be added.
    EXPECT_FALSE(game.IsOpen("CollectRewardDialog"));
    EXPECT_FALSE(game.IsVisible("#SpecialEggButton"));
    EXPECT_EQ(Charges(game, Effect::RANDOM), 1);
}

TEST(Abilities, AnAllRoomsOneReachesTheOtherRoomsOwnNests) {
    for (const Effect effect : {Effect::GOLDEN_ROAST, Effect::MUTATION}) {
        // The hens sit in different slots, 0 in the first room and 5 in the second. An effect that
        // reused the first room's slot numbers for the second would miss the hen there.
        Driver game{Farm().WithRooms(2).WithHen(0).WithHen(5, ChickType::WHITE, 1).WithAbility(IdOf(effect))};
        const EditedTable edited(game, effect, [](AbilityData& data) { data.effectArea = Area::ALL_ROOMS; });
        Use(game, effect);
        game.Wait(6s);
        // Either outcome counts, as the roast empties the slot and the mutation marks the hen in
        // it.
        EXPECT_TRUE(game.Slot(5, 1).isEmpty || !game.Slot(5, 1).item()->mutations.empty()) << ButtonOf(effect);
    }
}

TEST(Abilities, EveryKindFitsBesideTheNests) {
    Farm farm = Farm().WithHens(9);
    for (const AbilityData& ability : ItemDatabase::Get().abilityTypes) farm.WithAbility(ability.abilityId);
    Driver game{farm};
    game.Wait(0.5s);
    // The right edge of Nest2 is the limit: a button has to start at or beyond it, and must not be
    // covered by anything else either.
    const float nestsEnd = game.Get("Nest2").ScreenRect().max.x;
    for (const AbilityData& ability : ItemDatabase::Get().abilityTypes) {
        EXPECT_TRUE(game.CanTouch(ButtonOf(ability.effect)));
        EXPECT_GE(game.Get(ButtonOf(ability.effect)).ScreenRect().min.x, nestsEnd);
    }
}

}  // namespace
}  // namespace henvale
