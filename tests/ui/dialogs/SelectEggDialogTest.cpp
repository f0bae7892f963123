/*
 * Opens the egg dialog on nest 4 and checks which eggs it offers, at what price, and why others
 * are locked. The tests set the nest's level and the balance separately, since an egg needs both.
 * One buys an egg and looks at the nest afterwards; the last sets the tutorial's static flags to
 * see the free offer and the blocked back key.
 */
#include "ui/dialogs/SelectEggDialog.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/economy/GameEconomy.h"
#include "farm/nest/NestSupport.h"
#include "platform/controls/Button.h"
#include "progression/tutorial/QuestManager.h"

namespace henvale {
namespace {

// Prices are asked of the economy, so the tests hold when eggs are repriced.
float PriceOf(int type) {
    return GameEconomy::CalculateEggPrice(0, ItemDatabase::Get().chickTypes.at(type)).RoundedAmount();
}

void OpenOnNest4(Driver& game) {
    game.Wait(0.5s);
    game.Tap("Nest4");
    game.Wait(0.4s);
}

/// The tutorial's spotlight lights this much around its target: the padding of its hole and its rim.
constexpr float SPOTLIGHT_REACH = 24;

bool IsOnSale(const Driver& game, const std::string& row) {
    // Inactive objects are searched too, so a row whose button is hidden counts as not on sale
    // instead of failing the lookup.
    return game.Get(row).GetInChildren<Button>(Include::INACTIVE)->interactable;
}

TEST(SelectEggDialog, OpensAtTheBestEggOnOfferAndPutsItInTheNest) {
    // The nest is at its highest level, so only money and the room set limits. The balance covers
    // egg 2 with 1 to spare, which is what remains after buying.
    Driver game{Farm().WithNestLevel(4, ItemSlot::_maxUpgradeLevel).WithMoney(PriceOf(2) + 1)};
    OpenOnNest4(game);
    EXPECT_TRUE(game.Get("#TutorialNewEggBuyButton").IsWithin(game.Get("EggRow2")));
    EXPECT_FALSE(IsOnSale(game, "EggRow3"));
    EXPECT_EQ(game.TextOf("EggRow4/UnlockedAt"), "Not available in this room");
    EXPECT_EQ(game.TextOf("EggRow2/BuyButton"), fmt::format("{:.0f}", PriceOf(2)));

    game.Tap("#TutorialNewEggBuyButton");
    EXPECT_FALSE(game.IsOpen("SelectEggDialog"));
    EXPECT_EQ(NestOf(game, 4).GetChickDatabaseIndex(), 2);
    EXPECT_EQ(game.Money(), 1);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(SelectEggDialog, TheNestsStarsLockEggsAndTheButtonsFollowTheBalance) {
    Driver game{Farm()};
    OpenOnNest4(game);
    EXPECT_FALSE(IsOnSale(game, "EggRow0"));
    // The balance is changed behind the open dialog, and one frame must be enough for the button
    // to notice.
    game.State().softMoneyAmount.amount = 1e6f;
    game.Frames();
    EXPECT_TRUE(IsOnSale(game, "EggRow0"));
    // A million does not help here, as this egg waits for the nest's level.
    EXPECT_FALSE(IsOnSale(game, "EggRow1"));
    EXPECT_EQ(game.TextOf("EggRow1/UnlockedAt"), "Unlock at nest level");
}

TEST(SelectEggDialog, TutorialsOfferTheNewestEggFreeAndRefuseTheBackKey) {
    // The next milestone of a fresh slot is the first level that brings a new egg, so egg 1
    // becomes the best.
    Driver game{Farm().WithNestLevel(4, ItemSlot().GetNextMilestone())};
    QuestManager::newEggTutorialRunning = true;
    OpenOnNest4(game);
    EXPECT_EQ(SelectEggDialog::Instance()->bestEggIndex, 1);
    EXPECT_TRUE(IsOnSale(game, "EggRow1"));
    EXPECT_EQ(game.TextOf("EggRow1/BuyButton"), "FREE");
    // The lit button leaves the hen's description and chips in sight.
    const Rect lit = game.Get("EggRow1/BuyButton").ScreenRect().Inset(Insets::All(-SPOTLIGHT_REACH));
    EXPECT_TRUE(lit.Intersection(game.Get("EggRow1/Words").ScreenRect()).IsEmpty());

    QuestManager::startTutorialRunning = true;
    game.Back();
    EXPECT_TRUE(game.IsOpen("SelectEggDialog"));
}

}  // namespace
}  // namespace henvale
