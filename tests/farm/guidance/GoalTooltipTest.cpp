/*
 * Checks which goal the tooltip names at each stage of progress and where its hand points. A table
 * of cases combines a stage with money, nest levels, eggs and an optional tap. Each case runs in a
 * game of its own and is compared with the label and the hand on the screen. A last test follows
 * the tooltip until it retires.
 */
#include <gtest/gtest.h>

#include "farm/nest/ItemSlotBehaviour.h"
#include "platform/graphics/Text.h"
#include "support/Farm.h"
#include "support/Pile.h"
#include "ui/hud/TooltipBehaviour.h"
#include "ui/widgets/ScreenSpaceMovement.h"

namespace henvale {
namespace {

/// How far the player has come. Each stage has the goal that it is named for.
enum Stage { FILL_THE_BARN, FIRST_STAR, NEW_ROOM, NEW_EGG };

// The comparisons rely on the order of the enum, so a stage includes the flags of those before it:
// NEW_ROOM also has the two nest upgrade flags of FIRST_STAR.
Farm At(Stage stage) {
    return Farm().WithHens(stage == FILL_THE_BARN ? 2 : Room::SLOT_COUNT).With([stage](GameState& state) {
        // Both start as false at each stage, because the tooltip retires once both are true.
        state.reachedFirstRoomPurchase = state.upgradeBuyButtonEggPurchased = false;
        state.reachedNestUpgrades = state.nestUpgradesTutorialComplete = stage >= FIRST_STAR;
        state.newEggTutorialComplete = state.reachedRoomBrowser = stage >= NEW_ROOM;
        state.reachedUpgradeBuyButton = state.upgradeBuyButtonTutorialComplete = stage >= NEW_EGG;
    });
}

struct GoalCase {
    Farm farm;
    int eggs;
    // Null where the case needs no tap.
    const char* tap;
    /// Both are empty where nothing is to be seen.
    std::string text;
    std::string target;
};

TEST(GoalTooltip, NamesTheNextGoalAndPointsTheWay) {
    constexpr float RICH = 1e7f;
    const char* toggle = "UpgradesViewToggle";
    // Neighbouring rows often sit on either side of a threshold. With 9 coins, 4 eggs still mean
    // earning and 5 mean selling, while 10 coins are enough for a chicken. Rows with two raised
    // nests fix the choice between them: Nest5 comes before Nest6 at equal levels, and for the new
    // egg a nest at 25 comes before one at 24.
    const GoalCase cases[] = {
        {At(FILL_THE_BARN).WithMoney(9), 4, nullptr, "Goal: earn coins", ""},
        {At(FILL_THE_BARN).WithMoney(9), 5, nullptr, "Reminder: sell eggs", "SellAllButton"},
        {At(FILL_THE_BARN).WithMoney(10), 0, nullptr, "Goal: buy more chickens", "Nest2"},
        {At(FILL_THE_BARN).WithHens(8).WithEgg(8).WithMoney(10), 0, nullptr, "Goal: have fun :)", ""},
        {At(FIRST_STAR), 0, nullptr, "Goal: earn coins", ""},
        {At(FIRST_STAR).WithNestLevel(5, 24), 200, nullptr, "Reminder: sell eggs", "SellAllButton"},
        {At(FIRST_STAR).WithMoney(RICH), 0, nullptr, "Goal: nest level 25", toggle},
        {At(FIRST_STAR).WithNestLevel(5, 3).WithNestLevel(6, 3).WithMoney(20), 0, toggle, "Goal: nest level 25",
         "Nest5"},
        {At(FIRST_STAR), 0, toggle, "Goal: earn coins", toggle},
        {At(NEW_ROOM), 0, nullptr, "", ""},
        {At(NEW_ROOM), 0, "Room1", "", "PrevRoomButton"},
        {At(NEW_ROOM).WithMoney(RICH), 0, nullptr, "Goal: new room", "NextRoomButton"},
        {At(NEW_ROOM).WithMoney(RICH), 0, "Room1", "Goal: new room", "BuyRoomSoftButton"},
        {At(NEW_ROOM).WithMoney(RICH), 0, "Room4", "Goal: new room", "PrevRoomButton"},
        {At(NEW_EGG).WithNestLevel(7, 20).WithMoney(RICH), 0, toggle, "Goal: Upgrade nest and buy new egg", "Nest7"},
        {At(NEW_EGG).WithNestLevel(2, 24).WithNestLevel(7, 25).WithMoney(RICH), 0, toggle,
         "Goal: Upgrade nest and buy new egg", "Nest7"},
        {Farm().WithMoney(RICH), 0, nullptr, "", ""},
    };
    for (const GoalCase& goal : cases) {
        // The distance from the start of the array is the index of the case, which a failure then
        // shows.
        SCOPED_TRACE(&goal - cases);
        Driver game{goal.farm};
        game.Controller().StartProgressionMilestoneCooldown();
        game.Wait(0.5s);
        if (goal.eggs > 0) Lay({.count = goal.eggs});
        if (goal.tap) game.Tap(goal.tap);
        game.Wait(1.8s);

        const TooltipBehaviour& tooltip = *PlayView::Instance()->tooltip;
        // A hidden label counts as empty, whatever text it still holds.
        EXPECT_EQ(game.IsVisible(tooltip.tooltipLabel) ? tooltip.tooltipLabel->GetText() : "", goal.text);
        EXPECT_EQ(game.IsVisible(tooltip.handPointerObject), !goal.target.empty());
        if (goal.target.empty()) continue;
        // Any point within the target will do, so the layout can shift without breaking the case.
        EXPECT_TRUE(game.Get(goal.target).ScreenRect().Contains(tooltip.screenSpaceMovement->targetPosition));
    }
}

TEST(GoalTooltip, RetiresOnceARoomAndABetterEggAreBought) {
    Driver game{At(NEW_EGG).WithRooms(2)};
    game.Wait(1s);
    // Two rooms are owned already, but the better egg is not, so the goals have to go on.
    ASSERT_TRUE(game.Sees("Goal:"));
    game.State().upgradeBuyButtonEggPurchased = true;
    game.Wait(1s);
    EXPECT_FALSE(game.Sees("Goal:"));
    // The test never sets this flag. The game has to derive it from the second room.
    EXPECT_TRUE(game.State().reachedFirstRoomPurchase);
}

}  // namespace
}  // namespace henvale
