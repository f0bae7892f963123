/*
 * Walks through the rooms with the arrows and room buttons and checks title, background, glow,
 * icon and sleep marks. The browser follows the controller's current room, and it takes no press
 * right after a hen was tapped.
 */
#include <gmock/gmock.h>

#include "support/Farm.h"
#include "support/Pile.h"

namespace henvale {
namespace {

TEST(RoomBrowser, TheArrowsWalkThroughAllRooms) {
    Driver game{Farm().WithRooms(Room::ROOM_COUNT)};
    game.Wait(0.5s);
    for (int room = 0; room < Room::ROOM_COUNT; ++room) {
        // Room 0 is shown at the start, so the arrow is pressed from the second round on.
        if (room > 0) game.Tap("NextRoomButton");
        const std::string number = std::to_string(room);
        EXPECT_EQ(game.TextOf("RoomTitle"), game.State().rooms[room].title);
        EXPECT_TRUE(game.Find("Background" + number));
        EXPECT_TRUE(game.Find("Room" + number + "/Glow"));
        EXPECT_EQ(game.Get<Image>("Room" + number + "/Icon").sprite.Id(), "rooms/icon_" + number);
        EXPECT_EQ(game.IsVisible("PrevRoomButton"), room > 0);
    }
    EXPECT_FALSE(game.IsVisible("NextRoomButton"));
    // Backgrounds of rooms left behind are taken down again.
    EXPECT_FALSE(game.Find("Background0"));
}

TEST(RoomBrowser, IgnoresAPressRightAfterATapOnAHen) {
    Driver game{Farm().WithRooms(2).WithHen(0)};
    game.Wait(0.5s);
    game.Tap("Nest0");
    // No wait in between, as when a fast tapper slips off the nest.
    game.Tap("Room1");
    EXPECT_EQ(game.Controller().RoomIndex(), 0);
}

TEST(RoomBrowser, MarksRoomsWithSleepersWhileTheFarmIsInView) {
    Driver game{Farm().WithRooms(3).WithHen(0, ChickType::WHITE, 1).WithHen(0, ChickType::WHITE, 2)};
    game.Wait(0.5s);
    // Room 2 has a hen too but she stays awake, so a mark there would be wrong.
    PlayView::Instance()->ForceChickensAsleep(1);
    game.WaitFor("Room1/Sleeping", 5s);
    EXPECT_FALSE(game.Find("Room2/Sleeping"));

    // The mark goes although the hen in room 1 still sleeps.
    game.Tap("MenuButton");
    EXPECT_FALSE(game.Find("Room1/Sleeping"));
}

}  // namespace
}  // namespace henvale
