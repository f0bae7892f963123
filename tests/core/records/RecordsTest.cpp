/*
 * Checks the arithmetic and bookkeeping of single records without starting a game: rounding, stock
 * limits, mutation counts, nest stress and nest replacement. The inputs sit on the edges, such as
 * ties, the ends of the int range and values that are not finite.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <limits>

#include "core/records/GameState.h"
#include "platform/device/LogRecorder.h"

namespace henvale {
namespace {

TEST(MoneyValue, RoundsTiesToEvenAndStopsAtThirtyTwoBits) {
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 3e9 is past INT_MAX, about
    // 2.1e9, so it is held there, and a NaN becomes 0.
    const std::pair<float, int> cases[] = {{2.5f, 2},       {3.5f, 4},        {-2.5f, -2}, {2.6f, 3},
                                           {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {NAN, 0}};
    for (const auto& [amount, rounded] : cases) EXPECT_EQ(MoneyValue::RoundedInt(amount), rounded) << amount;
}

TEST(MoneyValue, RoundsMoneyOfAnyFiniteSize) {
    using Limits = std::numeric_limits<float>;
    // 3e9 is too large for a signed 32-bit int and 5e9 for an unsigned one, so rounding by way of
    // either would change them.
    const std::pair<float, float> cases[] = {{2.5f, 2},
                                             {-2.5f, -2},
                                             {3e9f, 3e9f},
                                             {-3e9f, -3e9f},
                                             {5e9f, 5e9f},
                                             {1e30f, 1e30f},
                                             {Limits::infinity(), Limits::max()},
                                             {Limits::quiet_NaN(), 0}};
    for (const auto& [amount, rounded] : cases) EXPECT_EQ(MoneyValue::RoundedAmount(amount), rounded) << amount;
}

TEST(Ability, StockStaysBetweenNoneAndTheLargestInt) {
    const LogRecorder log;
    Ability ability{.numberOfItems = 2};
    ability.AddItems(-1);
    // Taking 3 from a stock of at most 2 stops at 0, and both this call and the negative addition
    // log a warning.
    ability.SubstractItems(3);
    EXPECT_EQ(ability.numberOfItems, 0);
    EXPECT_EQ(log.Warnings().size(), 2U);

    ability.AddItems(INT_MAX);
    // One more than INT_MAX would overflow a signed int, so the stock has to stay where it is.
    ability.AddItem();
    EXPECT_EQ(ability.numberOfItems, INT_MAX);
}

TEST(ChickItem, ARepeatedMutationIsCountedAndRemovedWhole) {
    ChickItem hen;
    for (const int id : {3, 1, 3}) hen.AddMutation(id);
    ASSERT_EQ(hen.mutations.size(), 2U);
    EXPECT_EQ(hen.mutations[0].mutationCount, 2);
    hen.RemoveMutation(3);
    EXPECT_THAT(hen.mutations, testing::ElementsAre(testing::Field(&Mutation::mutationId, 1)));
}

TEST(ItemSlot, UpgradesEaseStress) {
    EXPECT_FLOAT_EQ((ItemSlot{.upgradeLevel = 400}).GetNestStressFactor(), 0.85f);
    EXPECT_FLOAT_EQ((ItemSlot{.upgradeLevel = 800}).GetNestStressFactor(), 0.7f);
}

TEST(GameState, ReplacesANestInPlace) {
    const LogRecorder log;
    GameState state;
    // This pointer stays usable only while the room keeps the same storage, so a replacement must
    // overwrite the nest, not rebuild the list.
    const ItemSlot* nests = state.rooms.emplace_back().itemSlots.data();
    state.RegisterItemSlot({.upgradeLevel = 7}, 0, 3);
    state.RegisterItemSlot(nests[3], 0, 4);
    EXPECT_EQ(nests[3].upgradeLevel, 7);
    EXPECT_EQ(nests[4].upgradeLevel, 1) << "a nest that the room already holds is refused";
}

}  // namespace

}  // namespace henvale
