/*
 * Buys nest levels and hens through taps in the upgrade view, and checks the money, button faces,
 * pictures and slot grid that result. A tap on a nest buys something only while that view is open,
 * so the purchase tests open it first. What is sold depends on the level: below a milestone the
 * next level, at the milestone the next better hen. The last two tests call the nest picture and
 * the grid directly.
 */
#include <gmock/gmock.h>

#include "core/economy/GameEconomy.h"
#include "farm/nest/NestSpriteBehaviour.h"
#include "farm/nest/NestSupport.h"
#include "farm/nest/SlotGrid.h"
#include "platform/controls/Button.h"
#include "platform/graphics/BeforeDraw.h"
#include "platform/graphics/Image.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Taken from a default slot, so the tests follow the game's tuning instead of a fixed level.
int FirstMilestone() {
    return ItemSlot().GetNextMilestone();
}

void OpenUpgradeView(Driver& game) {
    game.Wait(1s);
    game.Tap("UpgradesViewToggle");
    // Gives the view time to open; a nest tapped too early would take the tap as an ordinary one.
    game.Wait(0.6s);
}

TEST(NestUpgrades, APressBuysOneLevelAndAStarChangesTheNest) {
    // Two levels below the milestone, so the first purchase stops just short of it and the second
    // earns the star.
    Driver game{Farm().WithHen(0).WithNestLevel(0, FirstMilestone() - 2).WithMoney(1e6f)};
    OpenUpgradeView(game);
    // Read before the tap, because a purchase moves the price on to the following level.
    const float price = NestOf(game, 0).NextNestLevelPrice();
    game.Tap("Nest0");
    game.Tap("Nest0");
    EXPECT_EQ(game.Slot(0).upgradeLevel, FirstMilestone() - 1) << "the second press came within the lockout";
    EXPECT_EQ(game.Money(), 1e6f - price);

    // Outlasts the lockout that swallowed the second press.
    game.Wait(0.2s);
    game.Tap("Nest0");
    game.Wait(0.5s);
    EXPECT_EQ(game.Slot(0).starLevel, 1);
    EXPECT_TRUE(game.Sees("NEW EGG"));
    // Pictures count from one and stars from zero, so one star shows picture 2.
    EXPECT_EQ(NestOf(game, 0).nestBehaviour->nestImage->sprite.Id(), "nests/nest_2_front");
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(NestUpgrades, ABetterHenIsOfferedAndRoastsTheOldOne) {
    Driver game{Farm().WithHen(0).WithNestLevel(0, FirstMilestone()).WithMoney(1e6f)};
    OpenUpgradeView(game);
    // The hen starts as type 0, so the one on offer is type 1.
    const float price = GameEconomy::CalculateEggPrice(0, ItemDatabase::Get().chickTypes[1]).RoundedAmount();
    game.Tap("Nest0");
    game.Frames();

    EXPECT_EQ(NestOf(game, 0).GetChickDatabaseIndex(), 1);
    // The new hen arrives as an egg and the nest keeps its level, while the old hen becomes the
    // one item on the pile.
    EXPECT_TRUE(HenOf(game, 0).eggState);
    EXPECT_EQ(game.Slot(0).upgradeLevel, FirstMilestone());
    EXPECT_EQ(game.Money(), 1e6f - price);
    EXPECT_EQ(PileSize(), 1);
    EXPECT_TRUE(game.IsVisible("Nest0/LevelPanel")) << "the new nest joins the upgrade view";
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(NestUpgrades, NothingIsSoldWithoutTheMoneyOrPastTheLastLevel) {
    Driver game{Farm().WithHen(0).WithHen(1, ChickType::DIAMOND).WithNestLevel(1, ItemSlot::_maxUpgradeLevel)};
    OpenUpgradeView(game);
    EXPECT_FALSE(NestOf(game, 0).upgradeButton->interactable);
    EXPECT_FALSE(NestOf(game, 1).upgradeButton->interactable);
    EXPECT_EQ(game.TextOf("Nest1/Level"), "MAX");
    // The button's face is chosen just before drawing, so that step must run before the sprite is
    // read.
    BeforeDraw::RunAll();
    const auto face = [&](int nest) { return NestOf(game, nest).upgradeButton->Object().Get<Image>()->sprite.Id(); };
    EXPECT_EQ(face(0), "ui/button_disabled") << "too dear";
    EXPECT_EQ(face(1), "ui/button_gold_pressed") << "done, which is not the same";

    game.State().softMoneyAmount.amount = 1e9f;
    game.Wait(0.6s);
    EXPECT_TRUE(NestOf(game, 0).upgradeButton->interactable);
    // Calling the handler goes round the disabled button, so the nest itself has to refuse the
    // sale.
    NestOf(game, 1).OnBuyUpgradePressed();
    EXPECT_EQ(game.Money(), 1e9f);
}

TEST(NestUpgrades, TheMultiplierCyclesAndIsSaved) {
    Driver game{Farm().WithHen(0).WithMoney(1e6f)};
    OpenUpgradeView(game);
    // The fourth press leaves 5x selected, which differs from the 1x at the start and so shows
    // whether the choice was saved.
    for (const char* step : {"5x", "25x", "1x", "5x"}) {
        game.Tap("MultiplierButton");
        EXPECT_EQ(game.TextOf("MultiplierButton/Label"), step);
    }
    game.Restart();
    OpenUpgradeView(game);
    game.Tap("Nest0");
    // One 5x press takes the nest from level 1 to 6, or to the milestone if that comes sooner.
    EXPECT_EQ(game.Slot(0).upgradeLevel, std::min(6, FirstMilestone()));
}

TEST(NestUpgrades, StarsPastTheLastPictureTintTheNest) {
    Driver game{Farm()};
    NestSpriteBehaviour& picture = *NestOf(game, 0).nestBehaviour;
    // Five stars reach the last picture untinted, and further stars take green away: 0.81 at six,
    // none at eleven. A count of -1 gets the full tint as well.
    for (const auto& [stars, green] : {std::pair{5, 1.0f}, {6, 0.81f}, {11, 0.0f}, {-1, 0.0f}}) {
        picture.ChangeNestSprite(stars, false);
        EXPECT_EQ(picture.nestImage->sprite.Id(), "nests/nest_6_front");
        EXPECT_FLOAT_EQ(picture.nestImage->color.g, green) << stars;
    }
}

TEST(SlotGrid, CountsWhatHoldsNoHenAsEmpty) {
    Driver game{Farm().WithHens(8)};
    SlotGrid& grid = *PlayView::Instance()->grid;
    grid.RemoveAt(1);
    grid.SpawnAt({"Stranger", [](SceneObject&) {}}, 2);
    // Slot 8 never had a hen, slot 1 was cleared and slot 2 holds a stranger.
    EXPECT_THAT(grid.CreateListOfEmptySlotIndexes(), ElementsAre(1, 2, 8));
    // Nine slots less 1 and 2 leave seven: slot 8 has no hen but still has a nest.
    EXPECT_EQ(grid.GetItemSlotBehaviours().size(), 7U);
    EXPECT_THAT(game.Errors(), ElementsAre("spawning something else than itemslotbehaviour in grid.."));
}

}  // namespace
}  // namespace henvale
