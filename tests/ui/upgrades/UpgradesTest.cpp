/*
 * Checks the upgrades dialog from the player's side and the block bar on its own. The dialog tests
 * prepare a save or a purse, open the dialog, press the rows' buttons and compare money, labels
 * and multipliers with the upgrade tables. They cover the top of a ladder, saves that do not fit
 * the tables, prices out of reach and ladders in other currencies. The block bar test needs no
 * game and reads the colours of the blocks directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/controller/Game.h"
#include "core/data/DesignerTables.h"
#include "core/data/ItemDatabase.h"
#include "drive/Driver.h"
#include "platform/controls/Button.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/Files.h"
#include "platform/graphics/BeforeDraw.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "support/Shopping.h"
#include "ui/UiScene.h"
#include "ui/upgrades/BlockBarBehaviour.h"
#include "ui/upgrades/UpgradeListItemBehaviour.h"
#include "ui/upgrades/UpgradeMultiplierListItemBehaviour.h"
#include "ui/widgets/TapRefusal.h"

namespace henvale {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// Picks a row by its position among the dialog's rows of that type, counting from 0. An index past
// the end throws and fails the test. The row belongs to the open dialog, so a reference must be
// fetched again after the dialog was closed and reopened.
template <class Row>
Row& NthRow(Driver& game, int index) {
    return *game.Get("UpgradesDialog").GetAllInChildren<Row>().at(index);
}

TEST(Upgrades, AFarmUpgradeIsBoughtUpToItsTopLevelAndNoFurther) {
    // Level 59 is one short of the top. The last step costs 60, which takes the cash from 500 to
    // 440.
    Driver game{
        Farm().WithMoney(500, Currency::HARD).With([](GameState& state) { state.upgrades.at(0).currentLevel = 59; })};
    const float boost = game.Controller().CalculatedProfitBoost();
    TapAndSettle(game, "UpgradesButton");
    auto& row = NthRow<UpgradeListItemBehaviour>(game, 0);
    TapAndSettle(game, row.upgradeButton);
    EXPECT_EQ(game.Money(Currency::HARD), 440);
    EXPECT_EQ(game.TextOf(row.itemLevelPanel), "LEVEL 60");
    EXPECT_GT(game.Controller().CalculatedProfitBoost(), boost);

    EXPECT_FALSE(row.upgradeButton->interactable);
    // Runs the before-draw work by hand, so that the sprite read next is the one that would be
    // drawn.
    BeforeDraw::RunAll();
    EXPECT_EQ(row.upgradeButton->Object().Get<Image>()->sprite.Id(), "ui/button_gold_pressed")
        << "done, and not grey like a price out of reach";
    EXPECT_TRUE(game.Sees("MAX"));
    game.Tap(row.upgradeButton);
    EXPECT_FALSE(row.refusal->IsShaking()) << "a finished row does not say no like a price out of reach";
    // Calls the handler directly, past the disabled button: the level limit must hold there as
    // well, not just in what the button lets through.
    row.OnPurchasePressed();
    EXPECT_EQ(game.State().upgrades.at(0).currentLevel, 60);
}

TEST(Upgrades, ASaveFromALongerTableKeepsEveryLevelAndItem) {
    const int rows = Count(ItemDatabase::Get().upgradeTypes);
    constexpr int FAR_PAST_THE_TOP = 250;
    Driver game{Farm().WithHens(9).With([&](GameState& state) {
        for (UpgradeItem& upgrade : state.upgrades) upgrade.currentLevel = FAR_PAST_THE_TOP;
        // A wrong index in the middle of the list is put back to the entry's own position, here 2,
        // and its level is kept.
        state.upgrades.at(2).upgradeDataIndex = 7;
        UpgradeItem retired;
        // Valid indices run from 0 to rows - 1, so this entry is the first one past the table. It
        // is added after the loop and so keeps its level of 3.
        retired.upgradeDataIndex = rows;
        retired.currentLevel = 3;
        state.upgrades.push_back(retired);
    })};
    EXPECT_TRUE(
        game.Logged("ERROR: GameController.ValidateUpgradeItems UpgradeItem has an invalid index: 7. Setting "
                    "index to 2"));
    EXPECT_TRUE(game.Logged("ERROR GameController.SetUpgradeData UpgradeItem has invalid upgradeDataIndex: " +
                            std::to_string(rows)));

    // Every use of the levels is safe: the hens are tapped and lay, and the dialog shows each row at its top.
    for (int tap = 0; tap < 40; ++tap) {
        // Nine hens sit in Nest0 to Nest8. Forty taps go round them four times and reach the first
        // four nests once more.
        game.Tap("Nest" + std::to_string(tap % 9));
        game.Wait(0.1s);
    }
    game.Wait(30s);
    TapAndSettle(game, "UpgradesButton");
    const auto shown = game.Get("UpgradesDialog").GetAllInChildren<UpgradeListItemBehaviour>();
    // The retired entry gets no row, although it stays in the save.
    ASSERT_EQ(Count(shown), rows);
    for (const UpgradeListItemBehaviour* row : shown) {
        EXPECT_FALSE(row->upgradeButton->interactable);
        EXPECT_EQ(game.TextOf(row->itemLevelPanel), "LEVEL " + std::to_string(FAR_PAST_THE_TOP));
    }

    game.Restart();
    // The extra entry must come back from the save too. This is an assertion because the loop
    // below indexes the list up to rows.
    ASSERT_EQ(Count(game.State().upgrades), rows + 1);
    for (int i = 0; i < rows; ++i) {
        EXPECT_EQ(game.State().upgrades[i].currentLevel, FAR_PAST_THE_TOP);
        EXPECT_EQ(game.State().upgrades[i].upgradeDataIndex, i);
    }
    EXPECT_EQ(game.State().upgrades.back().currentLevel, 3);
    // Each also accepts an empty list; that the two messages do appear was checked above. This
    // line rules out any other error.
    EXPECT_THAT(game.Errors(), Each(AnyOf(HasSubstr("ValidateUpgradeItems"), HasSubstr("SetUpgradeData"))));
}

TEST(Upgrades, WhatIsTooDearLeadsToTheShopOnceThatIsKnown) {
    Driver game{Farm()};
    TapAndSettle(game, "UpgradesButton");
    game.State().reachedShop = false;
    // A plain tap without settling, because the shake has to be seen while it is still running.
    game.Tap("UpgradeRow/BuyButton");
    EXPECT_FALSE(game.IsOpen("GoToShopPopupDialog"));
    EXPECT_TRUE(game.Get<TapRefusal>("UpgradeRow/BuyButton").IsShaking()) << "a tap that buys nothing says no";

    game.State().reachedShop = true;
    TapAndSettle(game, "UpgradeRow/BuyButton");
    EXPECT_TRUE(game.Sees("To the shop"));
    TapAndSettle(game, "GoToShopButton");
    // Going to the shop closes both the popup and the upgrades dialog, so neither is left under
    // it.
    EXPECT_THAT(game.Views(), ElementsAre("PlayView", "ShopDialog"));
    EXPECT_TRUE(game.Find("CashPage"));
}

TEST(Upgrades, ACashPriceLooksOutOfReachUntilItCanBePaid) {
    Driver game{Farm()};
    TapAndSettle(game, "UpgradesButton");
    const Image& farmWide = *NthRow<UpgradeListItemBehaviour>(game, 0).upgradeButton->Object().Get<Image>();
    const Image& multiplier = *NthRow<UpgradeMultiplierListItemBehaviour>(game, 0).upgradeButton->Object().Get<Image>();
    const Sprite grey("ui/button_disabled");
    EXPECT_EQ(farmWide.sprite, grey);
    EXPECT_EQ(multiplier.sprite, grey);

    // Written straight into the state, without a purchase, so the rows have to find out about the
    // money themselves.
    game.State().hardMoneyAmount.amount = 10'000;
    game.Wait(0.5s);
    EXPECT_NE(farmWide.sprite, grey) << "the farm-wide rows follow the purse";
    // The first tap closes the dialog and the second opens it again. The multiplier row is then
    // looked up anew, as the old reference belonged to the closed dialog.
    TapAndSettle(game, "UpgradesButton");
    TapAndSettle(game, "UpgradesButton");
    EXPECT_NE(NthRow<UpgradeMultiplierListItemBehaviour>(game, 0).upgradeButton->Object().Get<Image>()->sprite, grey);
}

TEST(Upgrades, AMultiplierRowClimbsItsLadderInPlace) {
    Driver game{Farm()};
    // Adds up the prices of the levels for chicken type 0, giving the exact cost of that ladder.
    // Ending on 0 cash then shows that no level was charged twice or skipped.
    for (const IAPMultiplierData& level : Game::Items().profitMultiplierUpgrades) {
        if (level.chickenTypeEffectIndex == 0) game.State().hardMoneyAmount.amount += level.price.amount;
    }
    TapAndSettle(game, "UpgradesButton");
    auto& whiteHens = NthRow<UpgradeMultiplierListItemBehaviour>(game, 1);
    // Scrolls the list so that the row's button can be tapped.
    game.Drag(Vec2{300, 400}, {0, 400});
    TapAndSettle(game, whiteHens.upgradeButton);
    EXPECT_EQ(game.TextOf(whiteHens.itemLevelPanel), "(Currently 2x)");
    // The same row reference serves all three purchases: the row moves on to its next level
    // instead of being replaced.
    TapAndSettle(game, whiteHens.upgradeButton);
    TapAndSettle(game, whiteHens.upgradeButton);

    EXPECT_EQ(game.Money(Currency::HARD), 0);
    EXPECT_EQ(game.Controller().GetCurrentChickenProfitUpgradeMultiplier(0), 5);
    EXPECT_EQ(game.TextOf(whiteHens.itemDescription), "MAX LEVEL");
    EXPECT_EQ(game.TextOf(whiteHens.itemLevelPanel), "x5 profit");
    EXPECT_FALSE(whiteHens.upgradeButton->Object().IsActive());
}

/// The game's tables in `folder`, with a ladder in coins for white hens and one in prestige coins for all hens.
const std::string& WithLaddersInEveryCurrency(const TemporaryFolder& folder) {
    // Works on a copy, so the real tables stay untouched. The returned path belongs to the folder,
    // which must outlive its use.
    std::filesystem::copy(AssetFolder::PathOf("data"), folder.Path());
    const std::string path = folder.Path() + "/multipliers.json";
    std::string text = ReadFile(path).value();
    const std::string list = R"("profitMultiplierUpgrades": [)";
    // Goes in right behind the opening bracket, ahead of the existing entries. That is why the
    // last new entry ends in a comma. The search text must match the file exactly, spaces
    // included.
    text.insert(text.find(list) + list.size(), R"(
    {"chickType": "WHITE", "title": "White Hens", "description": "x2 profit", "sameTypeOrderIndex": 0,
     "profitMultiplier": 2, "price": {"amount": 100, "currency": "SOFT"}, "sprite": "hen/portrait_white"},
    {"chickType": "WHITE", "title": "White Hens", "description": "x4 profit", "sameTypeOrderIndex": 1,
     "profitMultiplier": 4, "price": {"amount": 900, "currency": "SOFT"}, "sprite": "hen/portrait_white"},
    {"title": "All Hens", "description": "x3 profit", "sameTypeOrderIndex": 0,
     "profitMultiplier": 3, "price": {"amount": 5, "currency": "PRESTIGE"}, "sprite": "icons/profit_multiplier"},)");
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the tables are read.
    std::ofstream(path) << text;
    return folder.Path();
}

TEST(Upgrades, LaddersInCoinsAndPrestigeHaveRowsOfTheirOwnAndChangeNoMultiplier) {
    const TemporaryFolder folder;
    // Declared before the game and so destroyed after it: the rows reach their level data through
    // pointers.
    const DesignerTables tables{WithLaddersInEveryCurrency(folder)};
    ASSERT_THAT(tables.faults, testing::IsEmpty());
    Driver game{Farm().WithMoney(1000)};
    // Adds the new ladders to the save before the dialog opens, since the dialog builds its rows
    // from what it finds there.
    game.State().iapSaveData->CheckForNewItems(tables.items);
    TapAndSettle(game, "UpgradesButton");

    std::vector<UpgradeMultiplierListItemBehaviour*> rows =
        game.Get("UpgradesDialog").GetAllInChildren<UpgradeMultiplierListItemBehaviour>();
    // Finds a ladder by the currency and chicken type of the level its row shows now. A missing
    // one throws instead of dereferencing the end of the list.
    const auto pricedIn = [&](Currency currency, int chicken) -> UpgradeMultiplierListItemBehaviour& {
        const auto row = std::ranges::find_if(rows, [&](const UpgradeMultiplierListItemBehaviour* r) {
            const IAPMultiplierData& level = *r->item->iapMultiplierType;
            return level.price.currency == currency && level.chickenTypeEffectIndex == chicken;
        });
        if (row == rows.end()) throw std::runtime_error("no such ladder");
        return **row;
    };
    UpgradeMultiplierListItemBehaviour& coins = pricedIn(Currency::SOFT, 0);
    EXPECT_NE(&pricedIn(Currency::HARD, 0), &coins);
    EXPECT_FALSE(pricedIn(Currency::PRESTIGE, IAPMultiplierData::ALL_CHICKENS).upgradeButton->interactable);

    TapAndSettle(game, coins.upgradeButton);
    // The two steps cost 100 and 900, so 1000 coins fall to 900 and then to 0.
    EXPECT_EQ(game.Money(), 900);
    EXPECT_EQ(game.TextOf(coins.itemLevelPanel), "(Currently 2x)");
    TapAndSettle(game, coins.upgradeButton);
    EXPECT_EQ(game.Money(), 0);
    EXPECT_EQ(game.TextOf(coins.itemDescription), "MAX LEVEL");
    EXPECT_EQ(game.Controller().GetCurrentChickenProfitUpgradeMultiplier(0), 1) << "only a ladder in cash counts";
}

TEST(BlockBar, FillsOverInSuccessiveColours) {
    struct Case {
        int levels;
        int total;
        int filled;
        /// A digit for each block's colour level, a dot for an empty one, and a mark after the tall one.
        const char* blocks;
    };
    // A bar of 12 in 3 levels has 12 / 3 = 4 blocks. Filling 4 gives them all colour 0; the fifth
    // starts over at the left with colour 1, and the tall block marks the last one filled.
    // Anything above the total counts as full: 7 of 5 and 99 of 12.
    const Case cases[] = {{1, 5, 0, "....."},  {1, 5, 7, "00000^"}, {3, 12, 3, "000^."}, {3, 12, 4, "0000^"},
                          {3, 12, 5, "1^000"}, {3, 12, 8, "1111^"}, {3, 12, 99, "2222^"}};
    UiScene scene;
    auto& bar = scene.Add<BlockBarBehaviour>();
    bar.blockTemplate = {"Block", [](SceneObject& block) { block.Add<Image>(); }};
    for (const Case& expected : cases) {
        bar.totalNumberOfStackedBlockLevels = expected.levels;
        bar.SetNumBlocksTotal(expected.total);
        bar.SetNumBlocksFilled(expected.filled);

        std::string blocks;
        // No frame runs between the cases, so a block left over from a longer bar would show up in
        // the string.
        for (const SceneObject* block : bar.Object().Children()) {
            const auto level = std::ranges::find(bar.blockColorByLevel, block->Get<Image>()->color);
            // The digit is the colour's position in the bar's list. A colour that is not in the
            // list means an empty block.
            blocks +=
                level == bar.blockColorByLevel.end() ? "." : std::to_string(level - bar.blockColorByLevel.begin());
            if (block->scale.y > 1) blocks += '^';
        }
        EXPECT_EQ(blocks, expected.blocks) << expected.filled << " of " << expected.total;
    }
}

}  // namespace
}  // namespace henvale
