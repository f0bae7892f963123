/*
 * Hires room managers through their dialog in a driven game and checks the price, the celebration,
 * the next offer and the marker on the button. Money and managers are set up beforehand, so that
 * each test starts right at the hire it is about.
 */
#include <gmock/gmock.h>

#include "core/data/ItemDatabase.h"
#include "drive/Driver.h"
#include "farm/managers/RoomManagerSlotBehaviour.h"
#include "platform/controls/Button.h"
#include "platform/graphics/Image.h"
#include "support/Farm.h"
#include "support/Pile.h"

namespace henvale {
namespace {

void OpenDialog(Driver& game) {
    game.WaitFor("RoomManagerButton");
    game.Tap("RoomManagerButton");
    game.Wait(0.5s);
}

TEST(RoomManager, IsHiredForHardCurrencyAndTapsARoomThatIsNotShown) {
    // Both rooms get one white hen in the same slot, so that later only the manager can make their
    // egg counts differ.
    Driver game{Farm().WithRooms(2).WithHen(0).WithHen(0, ChickType::WHITE, 1)};
    const float price = GameEconomy::CalculateRoomManagerPrice(0, 0).amount;
    // Exactly the price of the first manager. The hire has to bring the balance to 0, which also
    // leaves the next offer out of reach and its button disabled.
    game.State().hardMoneyAmount.amount = price;
    OpenDialog(game);
    EXPECT_TRUE(game.Sees("FOR HIRE"));
    game.Tap("HireButton");
    EXPECT_EQ(game.State().rooms[0].roomManagerIndex, 0);
    EXPECT_EQ(game.Money(Currency::HARD), 0);
    EXPECT_FALSE(game.Sees("FOR HIRE"));
    EXPECT_FALSE(game.Get<Button>("HireButton").interactable);
    EXPECT_TRUE(game.Sees(fmt::format("TAP RATE :  {}/s", Game::Items().roomManagers.front().tapFrequency)));

    game.Back();
    game.Wait(0.5s);
    // Leaves the managed room, so that its eggs have to be laid while it is out of view.
    game.Tap("NextRoomButton");
    game.Wait(1min);
    const auto eggsIn = [](int room) {
        return std::ranges::count_if(*PlayView::physEggs, [room](const auto& egg) { return egg->roomIndex == room; });
    };
    EXPECT_GT(eggsIn(0), eggsIn(1));
}

TEST(RoomManager, AHireIsCelebratedWithTheManagerInTheRoomBeforeTheNextOneIsOffered) {
    Driver game{Farm().WithHen(0).WithMoney(9999, Currency::HARD)};
    OpenDialog(game);
    game.Tap("HireButton");
    // Short enough to land within the celebration, which has to be over after the two seconds
    // waited further down.
    game.Wait(0.3s);
    const RoomManagerData& first = Game::Items().roomManagers.front();
    EXPECT_TRUE(game.Sees("HIRED!"));
    EXPECT_EQ(game.TextOf("HiredName"), first.title + " is on the job!");
    EXPECT_EQ(game.Get<RoomManagerSlotBehaviour>("RoomManagerButton").managerIcon->sprite, first.managerSprite);
    EXPECT_FALSE(game.CanTouch("HireButton")) << "the next offer waits";

    game.Wait(2s);
    EXPECT_FALSE(game.Sees("HIRED!"));
    EXPECT_EQ(game.TextOf("ManagerName"), "HIRE " + Game::Items().roomManagers.at(1).title);
    EXPECT_TRUE(game.CanTouch("HireButton"));
}

TEST(RoomManager, TheLastOneHasNoSuccessor) {
    // Index 4 is the last manager. Money is plentiful, so a missing hire button cannot be due to
    // the price.
    Driver game{Farm().WithHen(0).WithManager(4).WithMoney(9999, Currency::HARD)};
    OpenDialog(game);
    EXPECT_EQ(game.TextOf("ManagerName"), "Sir Billington");
    EXPECT_FALSE(game.IsVisible("HireButton"));
}

TEST(RoomManager, IsMarkedAsAffordableOnceInARun) {
    Driver game{Farm().WithRooms(2).WithMoney(9999, Currency::HARD)};
    game.WaitFor("RoomManagerButton/Marker");
    // Opening the dialog in the first room has to clear the marker for the second one too.
    OpenDialog(game);
    game.Back();
    game.Wait(0.5s);
    game.Tap("NextRoomButton");
    game.Wait(0.5s);
    EXPECT_FALSE(game.IsVisible("RoomManagerButton/Marker"));
    // A restart begins a new run, in which the marker has to show once more.
    game.Restart();
    game.WaitFor("RoomManagerButton/Marker");
}

}  // namespace
}  // namespace henvale
