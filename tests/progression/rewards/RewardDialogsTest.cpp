/*
 * Covers the dialogs that pay the player: the collect dialog, the offline earnings and the
 * prestige reset. Rewards reach the collect dialog through its static setter before it is shown,
 * and the tests then collect, leave, replace or watch a video and compare the money with the sum
 * owed. Offline earnings end in that same collect dialog, so their tests drive both. The rule
 * behind most checks is that a reward is paid once, and multiplied only by a video that succeeded.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>
#include <set>

#include "core/records/AbilityReward.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "progression/rewards/OfflineEarningsDialog.h"
#include "progression/rewards/PrestigeStartDialog.h"
#include "support/Farm.h"
#include "support/Rewards.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Changes the reward itself so that a video triples it, and sets it before Show, which has nothing
// to display without one.
void Offer(Driver& game, const std::shared_ptr<RewardItem>& reward) {
    reward->canDoubleWithAd = true;
    reward->rewardAdMultiplier = 3;
    CollectRewardDialog::SetRewardItem(reward);
    CollectRewardDialog::Show();
    game.Wait(DIALOG_OPENING_SECONDS);
}

void OfferCoins(Driver& game, float amount) {
    Offer(game, std::make_shared<RewardItem>(MoneyValue{Currency::SOFT, amount}));
}

TEST(CollectRewardDialog, AVideoMultipliesARewardOnceAndAFailedOneLeavesItAsItWas) {
    Driver game{Farm()};
    OfferCoins(game, 150);
    game.Tap("RevealButton");
    EXPECT_TRUE(game.Sees("3X"));
    game.Tap("WatchAdButton");
    game.WaitFor("TapToCollectPanel");
    // The video has already been counted, so a second report must change nothing: the label has to
    // read 150 * 3 = 450, not 1350.
    CollectRewardDialog::Instance()->OnAdFinished();
    game.WaitFor(Target::Label("450"));
    // The reward is still on show, and money moves when it is collected.
    EXPECT_EQ(game.Money(), 0);
    game.Wait(1s);
    CollectShownReward(game);
    EXPECT_EQ(game.Money(), 450);

    Offer(game, std::make_shared<AbilityReward>(Game::Items().abilityTypes.at(1), 1));
    CollectShownReward(game, Video::WITH);
    // One charge, tripled by the video.
    EXPECT_EQ(ChargesOf(game, 1), 3);

    game.Wait(2s);
    game.SetAds(AdCondition::FAIL);
    OfferCoins(game, 50);
    CollectShownReward(game, Video::WITH);
    // The failed video leaves 50 as it was, on top of the 450 from before.
    EXPECT_EQ(game.Money(), 500);
}

TEST(CollectRewardDialog, ARewardIsPaidExactlyOnceHoweverItsDialogEnds) {
    struct Ending {
        const char* name;
        std::function<void(Driver&)> happen;
        float paid;
    };
    // The second tap on the button must not pay again. The dialog is still counting down when this
    // returns, so the ending that follows interrupts it.
    const auto collect = [](Driver& game) {
        game.Tap("RevealButton");
        game.Tap("CollectButton");
        game.Tap("CollectButton");
    };
    // The new reward pushes out one that was not finished. The old one must be paid all the same,
    // which makes 100 + 7 = 107.
    const auto replace = [](Driver& game) {
        OfferCoins(game, 7);
        game.Wait(2s);
        CollectShownReward(game);
    };
    const Ending endings[] = {
        {"back key", [](Driver& game) { game.Back(); }, 100},
        {"quit", [](Driver& game) { game.Restart(); }, 100},
        {"replaced", replace, 107},
        {"back key while it counts down", [&](Driver& game) { collect(game), game.Back(); }, 100},
        {"quit while it counts down", [&](Driver& game) { collect(game), game.Restart(); }, 100},
        {"replaced while it counts down", [&](Driver& game) { collect(game), replace(game); }, 107},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        Driver game{Farm()};
        OfferCoins(game, 100);
        ending.happen(game);
        game.Wait(1.5s);
        EXPECT_THAT(game.Views(), ElementsAre("PlayView"));
        EXPECT_THAT(game.Errors(), IsEmpty());

        // There is nothing left to show, or to pay on the way out.
        CollectRewardDialog::Show();
        EXPECT_THAT(game.Views(), ElementsAre("PlayView"));
        game.Restart();
        EXPECT_EQ(game.Money(), ending.paid);
    }
}

/// A farm that was saved ten minutes before the game starts.
Farm FarmLeftAlone() {
    return Farm().WithHens(9).SavedAt(SimulatedClock::DefaultStart() - TimeSpan::FromMinutes(10));
}

TEST(OfflineEarningsDialog, PaysDoubleOnlyAfterAVideo) {
    struct Way {
        const char* name;
        const char* button;
        AdCondition ads;
        float factor;
    };
    // Only a video that was watched to its end doubles the earnings. A failed or unsupported one
    // pays them once, as does leaving with the back key, for which the button is null.
    const Way ways[] = {{"collect", "CollectButton", AdCondition::READY, 1},
                        {"video", "WatchAdButton", AdCondition::READY, 2},
                        {"failed video", "WatchAdButton", AdCondition::FAIL, 1},
                        {"no videos at all", "WatchAdButton", AdCondition::UNSUPPORTED, 1},
                        {"back key", nullptr, AdCondition::READY, 1}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Driver game{FarmLeftAlone(), {.conditions = {.ads = way.ads}}};
        WaitForDialog(game, "OfflineEarningsDialog");
        // Read before the dialog is answered, as the sum that all later checks build on.
        const float earned = game.Controller().GetSoftCurrencyEarnedSinceLastPlay().amount;
        EXPECT_TRUE(game.Sees("10m"));
        EXPECT_EQ(game.TextOf("OfflineEarningsDialog/Amount"), std::to_string(static_cast<int>(earned)));

        way.button ? game.Tap(way.button) : game.Back();
        CollectShownReward(game);
        // A late report from the video and a request to pay what is owed both come after the
        // payment, and neither may add to it.
        OfflineEarningsDialog::OnAdFinished();
        EXPECT_THAT(game.Views(), ElementsAre("PlayView"));
        CollectRewardDialog::PayUnpaidReward();
        // Exact comparison works because multiplying a float by 1 or 2 loses nothing.
        EXPECT_EQ(game.Money(), earned * way.factor);
        EXPECT_EQ(game.State().statistics.lifetimeOfflineEarnings, earned * way.factor);
    }
}

TEST(OfflineEarningsDialog, WaitsForARewardThatOpenedOverItDuringTheVideo) {
    Driver game{FarmLeftAlone()};
    WaitForDialog(game, "OfflineEarningsDialog");
    const float earned = game.Controller().GetSoftCurrencyEarnedSinceLastPlay().amount;
    game.Tap("WatchAdButton");
    // This reward arrives while the video plays, so the doubled earnings have to wait until it has
    // been collected.
    OfferCoins(game, 7);
    game.Wait(6s);
    game.Tap("RevealButton");
    // The path is needed because the offline dialog underneath has a CollectButton of its own.
    game.Tap("CollectRewardDialog/CollectButton");
    game.WaitFor(Target::Label("Profits!"));
    CollectShownReward(game);
    EXPECT_EQ(game.Money(), 2 * earned + 7);
    EXPECT_THAT(game.Views(), ElementsAre("PlayView"));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(OfflineEarningsDialog, ShowsWhatASecondAbsenceAdds) {
    Driver game{FarmLeftAlone()};
    game.Wait(7s);
    const std::string before = game.TextOf("OfflineEarningsDialog/Amount");
    // Follows item() for all nests of the first room without a check, so the farm has to fill them
    // all.
    for (ItemSlot& nest : game.State().rooms[0].itemSlots) nest.item()->state.lastTapTime = DateTime::Now();
    // Five minutes on top of the ten before the start give the 15m expected below, while the
    // dialog stays open.
    game.Background(5min);
    game.Frames();
    EXPECT_TRUE(game.Sees("15m"));
    EXPECT_NE(game.TextOf("OfflineEarningsDialog/Amount"), before);
}

Farm FarmThatEarned(float gold) {
    return Farm().With([gold](GameState& state) { state.statistics.lifetimeSoftMoneyEarned = gold; });
}

TEST(PrestigeDialogs, TheMenuOffersAResetOnlyOnceThereIsSomethingToGain) {
    Driver game{FarmThatEarned(0).WithHen(0)};
    game.Wait(0.5s);
    TapAndSettle(game, "MenuButton");
    TapAndSettle(game, "PrestigeButton");
    EXPECT_TRUE(game.IsVisible("ContinueButton"));
    EXPECT_FALSE(game.IsVisible("ResetButton"));

    // Changed while the dialog is open, so it has to swap its buttons and amount without being
    // reopened.
    game.State().statistics.lifetimeSoftMoneyEarned = 1e7f;
    game.Frames(2);
    // Taken before the reset, to be compared with what the reset pays.
    const int gain = GameEconomy::GetPrestigeMoneyGainedAmount().RoundedInt();
    EXPECT_EQ(game.TextOf("Gain/Amount"), std::to_string(gain));
    EXPECT_FALSE(game.IsVisible("ContinueButton"));
    TapAndSettle(game, "ResetButton");
    EXPECT_EQ(game.Money(Currency::PRESTIGE), gain);
    EXPECT_TRUE(game.Slot(0).isEmpty);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

/// The items of a list such as "opening a, b\nand c closing"; none when the words around it differ.
std::set<std::string> ListedIn(std::string text, std::string_view opening, std::string_view closing) {
    if (!text.starts_with(opening) || !text.ends_with(closing)) return {};
    text = text.substr(opening.size(), text.size() - opening.size() - closing.size());
    // Has to come before the splitting, or a line break in front of "and" would hide it. "a,
    // b\nand c" becomes "a, b and c", which splits into "a" and "b and c", and the latter into "b"
    // and "c".
    std::ranges::replace(text, '\n', ' ');
    std::set<std::string> items;
    for (const auto part : std::views::split(text, std::string_view{", "})) {
        const std::string_view item(part.begin(), part.end());
        const std::size_t last = item.find(" and ");
        // Without an " and " the position is npos, and substr then takes the whole part.
        items.emplace(item.substr(0, last));
        if (last != item.npos) items.emplace(item.substr(last + std::string_view(" and ").size()));
    }
    return items;
}

TEST(PrestigeDialogs, TheDialogNamesWhatAResetTakesAndPromisesOnlyWhatItKeeps) {
    Driver game{FarmThatEarned(1e7f)
                    .WithRooms(2)
                    .WithHen(0)
                    .WithNestLevel(0, 60)
                    .WithManager(0, 1)
                    .WithAbility(0, 2)
                    .WithMoney(40, Currency::HARD)
                    .With([](GameState& state) {
                        state.upgrades[0].currentLevel = 3;
                        state.iapSaveData->AddPermanentProfitBoostPurchase(0);
                    })};
    game.Wait(0.5s);
    TapAndSettle(game, "MenuButton");
    TapAndSettle(game, "PrestigeButton");
    // The text may name further losses, but the list of what is kept must match exactly, so a new
    // promise cannot slip in. Changed words around a list yield an empty set and fail both checks.
    EXPECT_THAT(ListedIn(game.TextOf("StartsOver"), "", " start over."),
                testing::IsSupersetOf(
                    {"Gold", "hens", "nests", "rooms", "room managers", "abilities", "tasks", "daily quests"}));
    EXPECT_THAT(ListedIn(game.TextOf("Kept"), "You keep your ", "."),
                testing::UnorderedElementsAre("cash", "prestige coins", "upgrades", "egg cookers"));

    const int gain = GameEconomy::GetPrestigeMoneyGainedAmount().RoundedInt();
    TapAndSettle(game, "ResetButton");
    const GameState& state = game.State();
    // From here the state is held against the text: first what starts over, with 25 gold as on a
    // new farm and the nest back from level 60 to 1, then what was promised to stay.
    EXPECT_EQ(game.Money(), 25);
    EXPECT_TRUE(game.Slot(0).isEmpty);
    EXPECT_EQ(game.Slot(0).upgradeLevel, 1);
    EXPECT_FALSE(state.rooms[1].unlocked);
    EXPECT_EQ(state.rooms[1].roomManagerIndex, Room::NO_MANAGER);
    EXPECT_EQ(state.abilitySaveData->abilities[0].numberOfItems, 0);

    EXPECT_EQ(game.Money(Currency::HARD), 40);
    EXPECT_EQ(game.Money(Currency::PRESTIGE), gain);
    EXPECT_EQ(state.upgrades[0].currentLevel, 3);
    EXPECT_TRUE(state.iapSaveData->IsEggCookerLevel1Purchased());
}

TEST(PrestigeDialogs, AVideoBoostsTheReset) {
    Driver game{FarmThatEarned(1e7f)};
    const float boosted = GameEconomy::GetPrestigeMoneyGainedAmountIfBoosted().amount;
    PrestigeStartDialog::Show();
    game.Wait(DIALOG_OPENING_SECONDS);
    game.Tap("WatchAdButton");
    // The video carries the reset out by itself, without a tap on the reset button.
    game.WaitUntil([&] { return !game.IsOpen("PrestigeStartDialog"); });
    EXPECT_EQ(game.Money(Currency::PRESTIGE), boosted);
}

}  // namespace
}  // namespace henvale
